#pragma once
// The host program's main window: it shows one view at a time and passes commands on to it.
// A view that offers a menu bar (RZView::LoadMenu) gets it across the top of the window, its
// own area below; the keys go through the view's accelerator table (for the commands someone
// here serves), then the window's own, then to the bar's titles (Alt with a mnemonic, F10).
//
// Its own commands, whatever the view: Ctrl+Alt+R opens the recipe list (from which recipes
// are dragged into menus); of the host's items in a view's menu bar it serves "Fermer la
// fenêtre" (the view's save questions first), "A propos" and "Quitter" (the view's save
// questions, then the program ends as when it is told to stop). Every other host item stays
// disabled, since nobody handles it.
#include <memory>

#include "host/ui/AFXAccelTable.h"
#include "host/ui/CWnd.h"
#include "host/view/RZSimpleView.h"

class AFXMenuBar;

class RZMainFrame : public CWnd {
 public:
  static constexpr unsigned kCmdRecipeList = 50490;

  RZMainFrame();
  ~RZMainFrame() override;

  // Creates the window, visible, of the given size.
  bool Create(const CSize& size);

  // Makes `view` show `subject` in this window: the view creates its window here and is
  // shown below the view's menu bar (over the whole client area when it has none). The frame
  // keeps the view; the previous one is closed. False (and the view dropped) when the view
  // could not make its window.
  bool ShowView(std::unique_ptr<RZSimpleView> view, AFXSubject* subject);
  RZSimpleView* GetView() const { return view_.get(); }
  // The bar that shows the view's menu; hidden when the view has none.
  AFXMenuBar* GetMenuBar() const;
  // Where the view is shown, in client coordinates.
  CRect GetViewArea() const;

  // Asks the view whether it may close (its save questions), then destroys the window.
  // False when the view refused.
  bool Close();

  bool OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) override;
  bool PreTranslateMessage(const AFXMessage& message) override;

 protected:
  const AFXCommandMap* GetCommandMap() const override;
  void OnSize(unsigned type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  void CloseView();
  // Shows the bar when there is a menu, across the top of the client area.
  void PlaceMenuBar();
  void OnRecipeList();
  void OnCloseWindow();
  void OnAbout();
  void OnQuit();

  std::unique_ptr<RZSimpleView> view_;
  std::unique_ptr<AFXAccelTable> viewAccelerators_;
  AFXHandle menuBar_ = 0;
  bool recipeListOpen_ = false;
};
