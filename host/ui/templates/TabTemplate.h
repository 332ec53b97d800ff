#pragma once
// A page of a tab control: a child dialog from a template, made inside the tab control over
// its page area, that the tab control shows while the page's tab is selected.
#include <memory>

#include "host/ui/CDialog.h"
#include "host/ui/controls/CTabCtrl.h"

class TabTemplate : public CDialog {
 public:
  explicit TabTemplate(unsigned templateId) : CDialog(templateId) {}

  // Creates `page`, hidden, as a child of `tabs` filling its page area; the tab control
  // then owns it. Null when the page refused its creation.
  template <class T>
  static T* CreatePage(CTabCtrl& tabs, std::unique_ptr<T> page) {
    return tabs.CreateChild(std::move(page), AFXCreateParams{"", "", WS_CHILD, tabs.GetPageRect(), 0});
  }
};
