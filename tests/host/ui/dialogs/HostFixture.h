#pragma once
// A fresh store behind the object factory, default preferences, the window framework's
// failures as test failures, and no window or queued message left behind.
#include <gtest/gtest.h>

#include <string>

#include "host/model/RZPreferences.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/CWnd.h"
#include "tests/host/model/ModelFixture.h"

class HostFixture : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    RZPreferences::Instance().ResetToDefaults();
    AFXEventQueue::Instance().Clear();
    previousHandler_ = AFXFailure::SetHandler([](const std::string& message) { ADD_FAILURE() << message; });
  }
  void TearDown() override {
    AFXFailure::SetHandler(previousHandler_);
    EXPECT_TRUE(CWnd::GetTopLevelWindows().empty()) << "a test left a window open";
    AFXEventQueue::Instance().Clear();
    RZPreferences::Instance().ResetToDefaults();
    ModelFixture::TearDown();
  }

 private:
  AFXFailure::Handler previousHandler_;
};
