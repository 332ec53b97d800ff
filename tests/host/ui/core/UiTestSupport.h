#pragma once
// What the window framework's tests share: failures of the framework become test failures,
// a resource module of the test's own joins the front of the chain, and every test starts
// and ends with an empty event queue and no window left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/CWnd.h"
#include "host/ui/resources/RZResourceModule.h"
#include "host/ui/resources/RZResources.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AFXEventQueue::Instance().Clear();
    AFXKeyState::Set(0);
    previousHandler_ = AFXFailure::SetHandler([](const std::string& message) { ADD_FAILURE() << message; });
    RZResources::Instance().AddModuleFirst(&resources_);
  }

  void TearDown() override {
    RZResources::Instance().RemoveModule(&resources_);
    AFXFailure::SetHandler(previousHandler_);
    EXPECT_TRUE(AFXEventQueue::Instance().IsEmpty());
    AFXEventQueue::Instance().Clear();
    EXPECT_TRUE(CWnd::GetTopLevelWindows().empty()) << "a test left a window open";
  }

  // Collects the framework's failures instead of failing the test, for tests of failures.
  void CaptureFailures() {
    AFXFailure::SetHandler([this](const std::string& message) { failures_.push_back(message); });
  }

  RZResourceModule resources_{"test"};
  std::vector<std::string> failures_;

 private:
  AFXFailure::Handler previousHandler_;
};
