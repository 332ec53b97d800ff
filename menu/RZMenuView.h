#pragma once
// The child window that edits one menu inside the Meals window (dialog template 9102): the
// title, servings and picture at the top, the menu table in the middle, the course and the
// notes at the bottom. The header fields change the menu as the user types and announce it
// with RZMenuInfoChanged (the servings also with a plain AFXChanged), sent with the view's
// lock as origin: other views of the same menu refresh, the typing one does not.
#include <string>
#include <vector>

#include "dialogs/RZSaveQuestion.h"
#include "host/model/RZUndoRedo.h"
#include "host/ui/CDialog.h"
#include "host/ui/CMenu.h"
#include "host/ui/paint/AFXBrush.h"
#include "host/ui/dialogs/RZAddToParameters.h"
#include "host/ui/templates/AFXLayoutWindow.h"
#include "host/ui/templates/RZBorder.h"
#include "observe/AFXObserver.h"
#include "observe/AFXPtrLock.h"
#include "table/RZMenuTableParent.h"

class AFXBitmapButton;
class AFXMediaPlayer;
class RZComboBox;
class RZMenu;
class RZMenuTable;
class RZMenuViewOwner;
class RZRTCObject;
class RZRichEdit;

class RZMenuView : public RZUndoRedo<AFXLayoutWindow<CDialog>>, public RZMenuTableParent, public AFXObserver {
 public:
  using Base = RZUndoRedo<AFXLayoutWindow<CDialog>>;

  // The window's styles of the menu table and the course box, and the fixed sizes the layout
  // gives the course box and the notes field.
  static constexpr unsigned kTableStyle = 0x50210000;
  static constexpr unsigned kCourseStyle = 0x50210003;
  static constexpr int kTitleChars = 95;
  static constexpr int kServingsChars = 4;
  static constexpr int kCourseWidth = 110;
  static constexpr int kCourseHeight = 18;
  static constexpr int kNotesHeight = 80;

  // The course names are read here, from string 9012.
  explicit RZMenuView(CWnd* parent = nullptr);
  ~RZMenuView() override;

  // The host's placeholder pictures: a stored picture that does not decode, a video link
  // without a path.
  static constexpr unsigned kPictureUnreadable = 11341;
  static constexpr unsigned kPictureNoVideo = 11343;
  // The file dialog of "insert picture or video": its filter and its title.
  static constexpr unsigned kStrMediaFilter = 50184;
  static constexpr unsigned kStrMediaTitle = 1015;
  // The picture of the picture-menu button.
  static constexpr const char* kPictureMenuArrow = "popupmenuarrow_drk_right";
  // The host's strings of the save questions (RZSaveQuestion).
  static constexpr unsigned kStrSaveChanges = RZSaveQuestion::kStrSaveChanges;
  static constexpr unsigned kStrCannotSave = RZSaveQuestion::kStrCannotSave;

  // --- What the Meals window asks of the editor, in the order of its interface ---

  // Stores the Meals window and returns the previous one.
  virtual RZMenuViewOwner* SetMealsWindow(RZMenuViewOwner* window);
  // Loads the header fields from the menu; nothing without a menu.
  virtual void RefreshHeader();
  // Shows the menu's picture, or its video, or nothing in the picture area; nothing without
  // a menu. `flag` 1 asks again for media that showed a placeholder; this host keeps every
  // picture in its store, so both ask the same.
  virtual void RefreshMedia(int flag = 0);
  // Whether the view may leave its menu for `newMenu`, after asking to save; 0: stay.
  virtual int CanSwitch(RZMenu* newMenu);

  // The add-to dialog with the Meals window's add-to parameters, then its destination on a
  // selection of this menu (kMenuSel).
  virtual void AddTo(RZAddToParameters& params);
  virtual void AddToShoppingList();
  virtual void AddToFavourites();
  virtual bool CanPageDesign() const { return true; }
  virtual void PageDesign();
  virtual bool CanPublish() const { return true; }
  virtual void Publish();

  // The Meals window's query-close step; 0: stay.
  virtual int Validate();
  // Asks to save (always when forced), then hides the window; 0: stay.
  virtual int Close(bool forced);
  // Applies the fields to a menu changed since its last commit and saves it through the
  // host, also while another window shows it. 0 when the host
  // refused the save or the new name (the reason is shown; the changes stay in the menu),
  // else 1.
  virtual int Save();
  // Makes the menu agree with the fields, before a save. False (the reason shown) when the
  // stored menu could not take the new title as its name.
  virtual bool ApplyFields();

  // The line commands, run by the menu table. Each "can" answer is also set on `cmdUI` when
  // it is given.
  // Selects every cell (which the table turns into selecting nothing) or none.
  virtual void SelectAll(bool select);
  virtual void ClearLines();
  virtual void InsertLine();
  virtual void DeleteLines();
  virtual void EmbedRecipe();
  // Clears `bits` in the Meals window's state flags.
  virtual void ClearStateFlags(unsigned bits);
  // The caret is on an item row or on an empty row.
  virtual bool CanInsertLine(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanDeleteLines(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanClearLines(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanPaste(AFXCmdUI* cmdUI = nullptr);
  virtual void Paste();
  virtual bool CanCopy(AFXCmdUI* cmdUI = nullptr);
  virtual void Copy();
  virtual bool CanEmbedRecipe(AFXCmdUI* cmdUI = nullptr);
  virtual void OpenEmbeddedRecipe();
  virtual bool CanOpenEmbeddedRecipe(AFXCmdUI* cmdUI = nullptr);
  virtual void ChangeIngredientQuantity();
  virtual bool CanChangeIngredientQuantity(AFXCmdUI* cmdUI = nullptr);
  virtual void CreateNutritionLink();
  virtual void RemoveNutritionFunction();
  virtual void ResetNutritionFunction();
  virtual bool CanCreateNutritionLink(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanRemoveNutritionFunction(AFXCmdUI* cmdUI = nullptr);
  virtual bool CanResetNutritionFunction(AFXCmdUI* cmdUI = nullptr);
  virtual void SetServings();
  virtual bool CanSetServings(AFXCmdUI* cmdUI = nullptr);

  // A selection (kAppendixRecipes) of the recipes of the menu's recipe lines, each carrying
  // the line's scaling; null without a menu.
  virtual AFXPtrLock<RZSelection> GetAppendixRecipes();
  // The menu shown, or null.
  virtual RZMenu* GetMenu() const;

  // --- The editor's own ---

  // Whether the menu has unsaved changes that no other window is editing.
  bool IsModified();
  // 1 while the picture area shows a placeholder.
  int GetPlaceholderFlag() const { return placeholder_; }
  // Opens the picture menu at the cursor.
  void TrackPictureMenu();

  // Shows `menu` (null: none): the lock follows it, the header is loaded and the table shows
  // its items. Requires: the window is initialised.
  void SetMenu(RZMenu* menu);

  RZMenuTable* GetTable() const;
  const std::vector<std::string>& GetCourseNames() const { return courseNames_; }

  // --- RZMenuTableParent ---
  void SetStateFlags(unsigned bits) override;
  // The items of the rows whose row-number cell is selected, keyed by their positions; the
  // whole menu when none is. Nothing without a menu.
  void FillSelection(RZSelection& selection) override;
  CWnd* GetQuantityButton() override;
  int GetServings() override;

  // --- AFXObserver ---
  void Update(AFXChanged& notice) override;
  int IsEditing(AFXSubject* subject) override;

 protected:
  // Makes the picture-menu button and loads the picture menu; either failing fails the
  // creation.
  int OnCreate(const AFXCreateParams& params) override;
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  const AFXCommandMap* GetCommandMap() const override;
  long OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  // Edit fields are painted on the preferences' background colour.
  AFXBrush* OnCtlColor(CDC* dc, CWnd* control, unsigned kind) override;

 private:
  void PrepareControls();
  void CreateTableAndCourseBox();
  void SetLayout();
  void Announce(AFXChanged& notice);
  // Reads the fields; when the text in `field` differs from the menu's, stores it and
  // announces the header change.
  void ApplyHeaderText(std::string RZMenuView::*field, std::string (RZMenu::*get)() const,
                       void (RZMenu::*set)(const std::string&));
  // The save questions about the menu (RZSaveQuestion): IDYES, IDNO or IDCANCEL.
  int AskToSave();
  int AskCannotSave();
  // Carries out the answer to a save question: yes saves, no discards the changes. False
  // when the person cancelled or the host refused (its reason shown): the editor stays.
  bool CarryOut(int answer);
  // Shows the host's reason when a step on the menu failed (`result` 0); whether it worked.
  bool Succeeded(int result);
  void CloseEditor();
  // Runs `verb` on a selection (kMenuSel) of the selected items, or of the whole menu.
  void RunOnSelection(const char* verb);
  // Runs `verb` on the menu itself.
  void RunOnMenu(const char* verb);

  void OnTitleChanged();
  void OnTitleKillFocus();
  void OnServingsChanged();
  void OnServingsKillFocus();
  void OnNotesChanged();
  void OnCourseChanged();
  void OnQuantityButton();
  void OnUpdateQuantityButton(AFXCmdUI* cmdUI);

  AFXMediaPlayer* GetPlayer() const;
  // Sends RZMenuMediaChanged to the menu's other observers.
  void AnnounceMedia();
  void OnInsertMedia();
  void OnCutPicture();
  void OnCopyPicture();
  void OnPastePicture();
  // A picture file dropped on the player: shown there (`decoded`), or refused.
  void OnPictureDropped(bool decoded);
  // Stores the picture the player now shows as the menu's, as a paste does.
  void TakePlayerPicture(RZMenu& menu, const AFXMediaPlayer& player);
  void OnDeleteMedia();
  void OnUpdateInsertMedia(AFXCmdUI* cmdUI);
  void OnUpdatePictureCommand(AFXCmdUI* cmdUI);
  void OnUpdatePastePicture(AFXCmdUI* cmdUI);
  void OnUpdateDeleteMedia(AFXCmdUI* cmdUI);

  // The menu table's command `id` and its enabling, as the table's command table has them.
  void RunTableCommand(unsigned id);
  bool CanRunTableCommand(unsigned id, AFXCmdUI* cmdUI);

  std::string notesText_;
  std::string titleText_;
  std::string servingsText_;
  RZComboBox* courseBox_ = nullptr;
  AFXBitmapButton* pictureButton_ = nullptr;
  CMenu pictureMenu_;
  AFXBrush editBrush_;
  RZBorder<RZMenuTable>* table_ = nullptr;
  AFXPtrLock<RZRTCObject> menu_;
  RZMenuViewOwner* mealsWindow_ = nullptr;
  int placeholder_ = 0;
  std::vector<std::string> courseNames_;
};
