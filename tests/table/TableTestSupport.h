#pragma once
// What the row and property table suites share: the plug-in's strings in the resource
// chain, preferences back at their defaults after each test, a document that counts its
// destruction, and an observer that counts the notices it hears.
#include <gtest/gtest.h>

#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZPreferences.h"
#include "host/ui/resources/RZResources.h"
#include "observe/AFXObserver.h"
#include "resources/RZMealsResources.h"
#include "tests/host/ui/grid/GridTestSupport.h"

// A stand-alone menu that counts its destruction, to see when the last lock let it go.
class ProbeMenu : public RZMenu {
 public:
  explicit ProbeMenu(int* destroyed) : destroyed_(destroyed) {}
  ~ProbeMenu() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

class CountingObserver : public AFXObserver {
 public:
  void Update(AFXChanged& /*notice*/) override { ++updates; }
  int updates = 0;
};

class TableTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    RZPreferences::Instance().ResetToDefaults();
    RZResources::Instance().AddModuleFirst(&RZMealsResources::GetModule());
  }
  void TearDown() override {
    RZResources::Instance().RemoveModule(&RZMealsResources::GetModule());
    RZPreferences::Instance().ResetToDefaults();
    GridTest::TearDown();
  }
};
