#pragma once
// A Meals view opened in a host frame over a fresh store, as the host opens it, with the
// commands of the host's menus sent through the view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXCmdUI.h"
#include "plugin/RZMealsView.h"
#include "tests/host/ui/grid/GridTestSupport.h"
#include "tests/table/PluginTableFixture.h"
#include "tests/window/FakeMealsParts.h"
#include "window/RZMealsDlg.h"

class MealsWindowFixture : public PluginTableFixture {
 protected:
  void SetUp() override {
    PluginTableFixture::SetUp();
    frame_ = std::make_unique<HostWindow>(CRect(0, 0, 1000, 700));
  }

  void TearDown() override {
    Close();
    parts_.reset();
    frame_.reset();
    PluginTableFixture::TearDown();
  }

  // Opens `subject` (none: the window shows what its state or its lists say).
  RZMealsDlg* Open(AFXSubject* subject = nullptr, RTCTag kind = kMenuTag) {
    view_ = std::make_unique<RZMealsView>(kind);
    if (!view_->InitView(frame_.get(), subject)) return nullptr;
    view_->Show(frame_->GetClientRect());
    return view_->GetWindow();
  }

  void Close() {
    if (view_) view_->DestroyViewWindow();
    view_.reset();
  }

  // The windows opened from now on get the stand-in parts.
  FakeMealsParts& UseParts() {
    if (!parts_) parts_ = std::make_unique<FakeMealsParts>();
    return *parts_;
  }

  bool Run(unsigned command) { return view_->OnCmdMsg(command, 0, nullptr); }

  // The command's state as its update handler sets it.
  AFXCmdUI Query(unsigned command) {
    AFXCmdUI ui(command);
    ui.DoUpdate(*view_->GetWindow(), true);
    return ui;
  }
  bool IsEnabled(unsigned command) { return Query(command).GetEnabled().value_or(false); }

  static std::vector<std::string> Names(RTCTag kind) { return RZWorldMap::Instance().GetDocNames(kind); }

  std::unique_ptr<HostWindow> frame_;
  std::unique_ptr<RZMealsView> view_;
  std::unique_ptr<FakeMealsParts> parts_;
};
