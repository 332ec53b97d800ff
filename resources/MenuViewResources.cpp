/*
 * Builds the menu editor's dialog template and the pop-up menu of its picture area, and hands both
 * to the module together with two messages. The two builders take no input and return a fresh
 * value, so nothing is kept between calls. The control rows take their styles from the constants
 * at the top, so a change to one of these reaches each row that names it.
 */
#include "resources/MenuViewResources.h"

#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/resources/RZResourceModule.h"

namespace {

// SS_NOPREFIX shows an ampersand as it is instead of underlining the letter after it.
constexpr unsigned kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
constexpr unsigned kField = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
// Without ES_AUTOHSCROLL a multiline field wraps its text at the right edge, so a vertical scroll
// bar is enough.
constexpr unsigned kNotesField = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE;
constexpr unsigned kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Rectangles are (left, top, right, bottom) in dialog units; the window arranges the
// controls again by its layout constraints once it is initialised.
AFXDialogTemplate MenuViewTemplate() {
  AFXDialogTemplate t;
  t.id = kMenuViewDialog;
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 292, 264);
  // Each row is id, class, text, rectangle, style. The margin is 7 units: the notes field ends at
  // 285 and 257 in a dialog of 292 by 264. kMenuViewCourse and kMenuViewPictureButton have no row,
  // so the template alone does not create them.
  t.items = {
      {kMenuViewTitleLabel, "Static", "Titre", CRect(7, 10, 44, 18), kLabel},
      {kMenuViewTitle, "RZBorder<RZRichEdit>", "", CRect(44, 7, 198, 21), kField},
      {kMenuViewQuantitiesLabel, "Static", "Changer les quantités", CRect(7, 24, 77, 32), kLabel},
      {kMenuViewServings, "RZBorder<RZRichEdit>", "", CRect(78, 21, 120, 35), kField},
      {kMenuViewQuantityButton, "RZButton", "Définir les portions", CRect(122, 21, 202, 35), kButton},
      {kMenuViewPicture, "RZBorder<RZMediaPlayer>", "", CRect(208, 7, 285, 35), WS_CHILD | WS_VISIBLE},
      {kMenuViewNotesLabel, "Static", "Remarques sur le menu", CRect(7, 188, 56, 196), kLabel},
      {kMenuViewCourseLabel, "Static", "Déroulement", CRect(86, 188, 127, 196), kLabel},
      {kMenuViewNotes, "RZBorder<RZRichEdit>", "", CRect(7, 200, 285, 257), kNotesField},
  };
  return t;
}

// The menu of the picture area; "&Supprimer" reads "&Effacer" while a video shows.
AFXMenuTemplate PictureMenu() {
  auto command = [](const char* text, unsigned id) { return AFXMenuItemTemplate{text, id, MF_STRING, {}}; };
  // The bar level holds a single pop-up with id 0; the commands are its children, so code that
  // changes one by position has to go through the pop-up first.
  return AFXMenuTemplate{kMenuViewPictureMenu,
                         {AFXMenuItemTemplate{"Image",
                                              0,
                                              MF_POPUP,
                                              {command("&Insérer image ou vidéo...", kCmdInsertMedia),
                                               command("&Couper", kCmdCutPicture), command("Co&pier", kCmdCopyPicture),
                                               command("C&oller", kCmdPastePicture),
                                               command(kTextDeletePicture, kCmdDeleteMedia)}}}};
}

}  // namespace

void AddMenuViewResources(RZResourceModule& module) {
  module.AddDialog(MenuViewTemplate());
  module.AddMenu(PictureMenu());
  module.AddString(kStrNoPictureToPaste, "Le presse-papiers ne contient pas d'image lisible.");
  module.AddString(kStrDroppedNoPicture, "Le fichier déposé n'est pas une image PNG ou JPEG lisible.");
}
