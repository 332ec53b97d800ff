/*
 * Turns an errno value into a French phrase through a fixed switch, with a general form for the
 * values it has no phrase for.
 */
#include "app/services/RZSystemReason.h"

#include <cerrno>
#include <cstring>

std::string RZSystemReason(int error) {
  switch (error) {
    case ENOENT: return "aucun fichier ou dossier de ce nom";
    case EACCES: return "permission refusée";
    case EPERM: return "opération non permise";
    case ENOSPC: return "plus de place sur le disque";
    case EDQUOT: return "quota de disque dépassé";
    case EROFS: return "système de fichiers en lecture seule";
    case EISDIR: return "c'est un dossier";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case ENAMETOOLONG: return "nom de fichier trop long";
    case EIO: return "erreur d'entrée-sortie";
    // The limit of the process and that of the whole system share one phrase.
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case EFBIG: return "fichier trop grand";
    case EXDEV: return "le fichier temporaire et sa destination sont sur des disques différents";
    // Keeps the number, so that the error can still be identified when strerror's text is in
    // another language.
    default: return "erreur système " + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}
