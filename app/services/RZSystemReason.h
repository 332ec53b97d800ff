#pragma once
// The system's reason for a failure (an errno value), in French like the program's other
// messages: "aucun fichier ou dossier de ce nom", "plus de place sur le disque".
#include <string>

std::string RZSystemReason(int error);
