#pragma once
// The host program's main window: it shows one view at a time over its whole client area
// and passes commands on to it. Its own commands, whatever the view: Ctrl+Alt+R opens the
// recipe list (from which recipes are dragged into menus).
#include <memory>

#include "host/ui/CWnd.h"
#include "host/view/RZSimpleView.h"

class RZMainFrame : public CWnd {
 public:
  static constexpr unsigned kCmdRecipeList = 50490;

  RZMainFrame();
  ~RZMainFrame() override;

  // Creates the window, visible, of the given size.
  bool Create(const CSize& size);

  // Makes `view` show `subject` in this window: the view creates its window here and is
  // shown over the client area. The frame keeps the view; the previous one is closed.
  // False (and the view dropped) when the view could not make its window.
  bool ShowView(std::unique_ptr<RZSimpleView> view, AFXSubject* subject);
  RZSimpleView* GetView() const { return view_.get(); }

  bool OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) override;

 protected:
  const AFXCommandMap* GetCommandMap() const override;
  void OnSize(unsigned type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  void CloseView();
  void OnRecipeList();

  std::unique_ptr<RZSimpleView> view_;
  bool recipeListOpen_ = false;
};
