/*
 * Builds one dialog from a template written in code and fills it with fixed French sample content.
 * The constructor hands the template to the base class, Create makes the window, OnInitDialog
 * applies fonts, texts, selections and edge attachments, and Paint takes a snapshot of the window
 * tree. The control ids tie these steps together: the template gives them out and OnInitDialog
 * finds the controls again by them. Fonts and the label colour come from the shared preferences,
 * so the drawing follows those.
 */
#include "app/DemoDialog.h"

#include "host/model/RZPreferences.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/AFXMediaPlayer.h"
#include "host/ui/controls/AFXStatic.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/RZComboBox.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/controls/RZTabCtrl.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/text/RZDateFormat.h"

namespace {

// Each id serves twice, in the template and in the lookups of OnInitDialog. kOk and kCancel have
// the values of the standard IDOK and IDCANCEL.
constexpr unsigned kTitleLabel = 9229, kTitle = 9217, kServingsLabel = 9230, kServings = 9218, kQuantity = 9219,
                   kPicture = 9220, kTabs = 9215, kCourseLabel = 9222, kCourse = 9224, kDisplayGroup = 9250,
                   kWeek = 9210, kMonth = 9211, kConfirm = 9251, kNotesLabel = 9267, kNotes = 9241, kDate = 9203,
                   kOk = 1, kCancel = 2;
constexpr unsigned kLabel = WS_CHILD | WS_VISIBLE;
constexpr unsigned kField = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER;
constexpr unsigned kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// Seconds since 1970, at midnight UTC: 20517 days of 86400 seconds.
constexpr long kShownDay = 1772668800;  // jeudi 5 mars 2026
// Seconds after midnight: 12 × 3600 + 30 × 60 = 45000.
constexpr long kServingTime = 45000;    // 12:30

// Rectangles are left, top, right, bottom inside the 300 by 196 dialog. The combo box runs from 46
// down to 120, across the radio buttons' row at 78, because by Windows convention a drop-down's
// rectangle takes in its opened list. "Button" is the class of the push buttons, radio buttons,
// check box and group box alike; the BS_ style tells them apart.
AFXDialogTemplate MakeTemplate() {
  AFXDialogTemplate t;
  t.id = 9990;
  t.caption = "Menu du dimanche";
  t.rect = CRect(0, 0, 300, 196);
  t.style = WS_VISIBLE;
  // Earlier controls lie above later ones: the group box comes last, under its buttons.
  t.items = {
      {kTitleLabel, "Static", "Titre :", CRect(7, 10, 37, 18), kLabel},
      {kTitle, "RichEdit", "Menu du dimanche", CRect(44, 7, 192, 21), kField},
      {kServingsLabel, "Static", "Portions :", CRect(7, 28, 45, 36), kLabel},
      {kServings, "RichEdit", "6", CRect(48, 25, 78, 39), kField},
      {kQuantity, "Button", "Définir les &portions", CRect(84, 25, 192, 39), kButton | BS_PUSHBUTTON},
      {kPicture, "MediaPlayer", "", CRect(200, 7, 293, 39), WS_CHILD | WS_VISIBLE | WS_BORDER},
      {kTabs, "Tab", "", CRect(7, 46, 147, 156), kButton},
      {kCourseLabel, "Static", "Repas :", CRect(155, 49, 190, 57), kLabel},
      {kCourse, "ComboBox", "", CRect(195, 46, 293, 120), kButton | CBS_DROPDOWNLIST | WS_VSCROLL},
      {kWeek, "Button", "&Semaine", CRect(163, 78, 215, 88), kButton | BS_AUTORADIOBUTTON},
      {kMonth, "Button", "&Mois", CRect(225, 78, 285, 88), kButton | BS_AUTORADIOBUTTON},
      {kConfirm, "Button", "Confirmer l'enregistrement", CRect(163, 91, 290, 101), kButton | BS_AUTOCHECKBOX},
      {kNotesLabel, "Static", "Remarques", CRect(155, 112, 215, 120), kLabel},
      {kNotes, "RichEdit", "Remarques sur le menu : prévoir du pain frais, un plateau de fromages et un dessert léger.",
       CRect(155, 122, 293, 156), kField | ES_MULTILINE},
      {kDate, "Static", "", CRect(7, 162, 147, 170), kLabel},
      {kOk, "Button", "OK", CRect(187, 176, 237, 190), kButton | BS_DEFPUSHBUTTON},
      {kCancel, "Button", "Annuler", CRect(243, 176, 293, 190), kButton | BS_PUSHBUTTON},
      {kDisplayGroup, "Button", "Affichage", CRect(155, 66, 293, 106), WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
  };
  return t;
}

// A page of the tab control: a list box filling it.
class ListPage : public CWnd {
 public:
  // A plain pointer: the box itself is handed over to CreateChild. Null until OnCreate has made
  // it.
  RZListBox* list = nullptr;

 protected:
  // Answering -1 makes the creation fail, as in MFC, whether the base or the list box was the one
  // that failed.
  int OnCreate(const AFXCreateParams& params) override {
    if (CWnd::OnCreate(params) == -1) return -1;
    list = CreateChild(std::make_unique<RZListBox>(),
                       AFXCreateParams{"ListBox", "", WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, GetClientRect(), 9240});
    return list != nullptr ? 0 : -1;
  }
  void OnSize(unsigned type, int cx, int cy) override {
    CWnd::OnSize(type, cx, cy);
    // A size change that comes before OnCreate has made the list is passed over. The rectangle is
    // relative to the page, so it starts at 0, 0.
    if (list != nullptr) list->MoveWindow(CRect(0, 0, cx, cy));
  }
};

// Gives null both when no control has the id and when the control is of another class, so a caller
// tests the result before using it.
template <class T>
T* Item(CWnd& dialog, unsigned id) {
  return dynamic_cast<T*>(dialog.GetDlgItem(id));
}

}  // namespace

DemoDialog::DemoDialog() : RZBorder(MakeTemplate(), nullptr) {}

bool DemoDialog::Create() { return CreateEx(AFXCreateParams{}); }

AFXDisplayList DemoDialog::Paint() { return AFXWindowPainter::Snapshot(*this); }

bool DemoDialog::OnInitDialog() {
  // The base's answer is kept and returned unchanged at the end.
  const bool result = RZBorder::OnInitDialog();
  const RZPreferences& prefs = RZPreferences::Instance();
  const CFont labelFont(prefs.GetFont(kPrefLabelFont));
  const CFont buttonFont(prefs.GetFont(kPrefButtonFont));
  const CFont displayFont(prefs.GetFont(kPrefDisplayFont));
  for (unsigned id : {kTitleLabel, kServingsLabel, kCourseLabel, kNotesLabel, kDate}) {
    if (auto* label = Item<AFXStatic>(*this, id)) {
      label->SetFont(labelFont);
      label->SetTextColor(AFXPreferredColor(kPrefLabelTextColor));
    }
  }
  for (unsigned id : {kQuantity, kWeek, kMonth, kConfirm, kOk, kCancel, kDisplayGroup}) {
    if (auto* button = Item<CButton>(*this, id)) button->SetFont(buttonFont);
  }
  for (unsigned id : {kTitle, kServings, kNotes}) {
    if (auto* field = Item<RZRichEdit>(*this, id)) field->SetFont(displayFont);
  }
  if (auto* date = Item<AFXStatic>(*this, kDate)) {
    // The day and the time are separate values, so each is formatted by itself. The # drops a
    // leading zero: the day reads 5, not 05.
    date->SetWindowText("Servi le " + RZFormatDate(kShownDay, "%A %#d %B %Y") + " à " + RZFormatDate(kServingTime, "%#I:%M%p"));
  }
  if (auto* week = Item<CButton>(*this, kWeek)) week->SetCheck(1);
  if (auto* confirm = Item<CButton>(*this, kConfirm)) confirm->SetCheck(1);
  if (auto* picture = Item<AFXMediaPlayer>(*this, kPicture)) picture->SetMovie("/home/chef/videos/tarte-tatin.mov");
  if (auto* course = Item<RZComboBox>(*this, kCourse)) {
    for (const char* name : {"Inconnu", " Petit déjeuner", " Brunch", " Collation", " Déjeuner", " Goûter", " Dîner"}) {
      course->AddString(name);
    }
    // Rows count from 0 and the template asks for no sorting, so row 4 is " Déjeuner", which fits
    // the 12:30 serving time.
    course->SetCurSel(4);
    course->SetFont(displayFont);
    course->EnableAccelerators(false);
  }
  if (auto* tabs = Item<RZTabCtrl>(*this, kTabs)) {
    // One row of the array for each tab. The empty strings only pad the second row to five and are
    // skipped below, so "Planning" lists three entries.
    const char* pages[2][5] = {{"Menu du lundi", "Brunch du dimanche", "Dîner de fête", "Pique-nique", "Menu léger"},
                               {"Semaine de printemps", "Vacances d'été", "Repas de Noël", "", ""}};
    const char* names[2] = {"Menus", "Planning"};
    for (int i = 0; i < 2; ++i) {
      // Creating the page runs ListPage::OnCreate, which sets the page->list used below; the page
      // must therefore exist before its rows are added.
      auto* page = tabs->CreateChild(std::make_unique<ListPage>(), AFXCreateParams{"", "", WS_VISIBLE, tabs->GetPageRect(), 0});
      for (const char* row : pages[i]) {
        if (*row) page->list->AddString(row);
      }
      page->list->SetFont(CFont(prefs.GetFont(kPrefListFont)));
      // Counted from 0: "Brunch du dimanche" on the first page, "Vacances d'été" on the second.
      page->list->SetCurSel(1);
      tabs->InsertItem(i, names[i], page);
    }
  }
  // Kept as the dialog changes size: the buttons at the bottom right, the notes and the
  // picture along the right edge, the tab control taking the height.
  CWnd* ok = GetDlgItem(kOk);
  CWnd* cancel = GetDlgItem(kCancel);
  // Each call ties one edge of a control to an edge of another window at a signed distance, null
  // standing for the dialog itself. In a dialog 500 wide, the right edge of "Annuler" lies at 488.
  AttachEdge(cancel, AFXEdge::kRight, nullptr, AFXEdge::kRight, -12);
  AttachEdge(cancel, AFXEdge::kBottom, nullptr, AFXEdge::kBottom, -10);
  AttachEdge(ok, AFXEdge::kRight, cancel, AFXEdge::kLeft, -10);
  AttachEdge(ok, AFXEdge::kBottom, nullptr, AFXEdge::kBottom, -10);
  AttachEdge(GetDlgItem(kNotes), AFXEdge::kRight, nullptr, AFXEdge::kRight, -12);
  // The notes end 24 above the OK button, which itself ends 10 above the dialog's bottom, so they
  // follow the bottom through it.
  AttachEdge(GetDlgItem(kNotes), AFXEdge::kBottom, ok, AFXEdge::kTop, -24);
  AttachEdge(GetDlgItem(kTabs), AFXEdge::kBottom, GetDlgItem(kDate), AFXEdge::kTop, -8);
  AttachEdge(GetDlgItem(kDate), AFXEdge::kBottom, nullptr, AFXEdge::kBottom, -40);
  // Comes after the last attachment, so that the first layout takes account of them all.
  RecalcLayout();
  return result;
}
