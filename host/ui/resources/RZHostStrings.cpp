// The host's strings that the plug-in's tables and editors show: undo labels, line kinds,
// the nutrition-link questions, the tooltips of the table columns and of the Meals window's
// controls, the save questions and the file dialog of a menu's picture. They join the
// host's resources when the library loads.
#include "host/ui/resources/RZHostResources.h"

namespace {

[[maybe_unused]] const bool registered = [] {
  RZResourceModule& host = RZHostResources::GetModule();
  // The Edit menu's undo and redo, with the label of the step they would take back or
  // make again, and, disabled, when there is none.
  host.AddString(50012, "Ann&uler %s\tCtrl+Z");
  host.AddString(50020, "Ann&uler\tCtrl+Z");
  host.AddString(50021, "&Rétablir %s\tCtrl+Y");
  host.AddString(50023, "&Rétablir\tCtrl+Y");
  // Undo labels of the line commands.
  host.AddString(50004, "Supprimer les lignes");
  host.AddString(50005, "Insérer une ligne");
  host.AddString(50027, "Effacer les lignes");
  // The kinds of line of the embed-recipe dialog, for 'I', 'R', 'T' and 'S'.
  host.AddString(50051, "Ingrédient");
  host.AddString(50052, "Recette");
  host.AddString(50053, "Texte");
  host.AddString(50054, "Sous-titre");
  // Before a nutrition link is made.
  host.AddString(50130,
                 "Cet ingrédient est déjà lié à un ingrédient pour l'analyse nutritionnelle. "
                 "Voulez-vous changer ce lien ?");
  host.AddString(50131,
                 "Cet ingrédient est reconnu automatiquement pour l'analyse nutritionnelle. "
                 "Voulez-vous le lier à un autre ingrédient ?");
  // Before an editor leaves a document with changes; "%s" stands for its title.
  host.AddString(50040, "Voulez-vous enregistrer les modifications de « %s » ?");
  host.AddString(50166,
                 "« %s » ne peut pas être enregistré. Abandonner les modifications ?");
  // The tips of the meal-plan editor's pictures beside its column captions.
  host.AddString(10025,
                 "Les jours, leurs repas et les lignes de chaque repas. Cliquez sur un numéro de ligne "
                 "pour sélectionner un jour ou un repas avec tout ce qu'il contient.");
  host.AddString(10026, "Les portions de chaque repas, ou celles d'une recette qui a les siennes.");
  // The file dialog that takes a picture or a video for a menu.
  host.AddString(1015, "Insérer une image ou une vidéo");
  host.AddString(50184,
                 "Images et vidéos (*.png;*.jpg;*.jpeg;*.mov;*.mp4;*.avi)|*.png;*.jpg;*.jpeg;*.mov;*.mp4;*.avi|"
                 "Images (*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|Tous les fichiers (*.*)|*.*||");
  // The name of the calendar document.
  host.AddString(50147, "Calendrier");
  // Tooltips of the pop-up, row-number and kind columns.
  host.AddString(9800, "Menu de la ligne");
  host.AddString(9849, "Sélectionner la ligne (Maj ou Ctrl : plusieurs lignes)");
  host.AddString(9971, "Ingrédient");
  host.AddString(9972, "Ingrédient lié pour l'analyse nutritionnelle");
  host.AddString(9973, "Ingrédient exclu de l'analyse nutritionnelle");
  host.AddString(9974, "Recette");
  host.AddString(9975, "Sous-titre");
  host.AddString(9976, "Texte");
  host.AddString(9977, "Repas");
  host.AddString(9978, "Jour");
  // Tooltips of the Meals window's controls. Those of "1>" and "<1" have a line for the
  // calendar, one for the menus and one for the meal plans.
  host.AddString(9700, "Les menus et les organisations des repas enregistrés");
  host.AddString(9702, "Mois précédent");
  host.AddString(9703, "Le mois du petit calendrier");
  host.AddString(9704, "Mois suivant");
  host.AddString(9706, "Afficher le calendrier du mois");
  host.AddString(9707, "Cliquez sur un jour pour afficher sa semaine");
  host.AddString(9710, "Afficher la semaine du jour choisi");
  host.AddString(9711, "Afficher le mois");
  host.AddString(9712, "Une semaine plus tard\nMenu suivant\nOrganisation des repas suivante");
  host.AddString(9713, "Une semaine plus tôt\nMenu précédent\nOrganisation des repas précédente");
  host.AddString(9714, "Ce qui est affiché");
  host.AddString(9716, "Afficher le menu ou l'organisation des repas sélectionné");
  host.AddString(9737, "Quatre semaines plus tôt, ou le premier menu");
  host.AddString(9738, "Quatre semaines plus tard, ou le dernier menu");
  host.AddString(9739, "Ajouter la sélection à l'organisation des repas ou au calendrier affiché");
  // Tooltips of the plan-day picker's steps.
  host.AddString(9772, "Jour précédent");
  host.AddString(9773, "Semaine précédente");
  host.AddString(9774, "Semaine suivante");
  host.AddString(9775, "Jour suivant");
  return true;
}();

}  // namespace
