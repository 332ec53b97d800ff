#pragma once
// A fresh store in a temporary folder behind the object factory, for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/model/RZObjectFactory.h"
#include "host/model/RZPreferences.h"
#include "host/store/RZStore.h"
#include "tests/support/TestFolder.h"

class ModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTestFolder("meals-model");
    OpenStore();
  }

  void TearDown() override {
    RZObjectFactory::Instance().RunIdleTasks();
    RZPreferences::Instance().AttachStore(nullptr);
    RZObjectFactory::Instance().AttachStore(nullptr);
    RZObjectFactory::Instance().Reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  // Opens the store file again, as a new run of the program would.
  void OpenStore() {
    RZObjectFactory::Instance().AttachStore(nullptr);
    store_.reset();
    const RTCStatus status = RZStore::Open((folder_ / "meals.db").string(), store_);
    ASSERT_TRUE(status.ok()) << status.message();
    RZObjectFactory::Instance().AttachStore(store_.get());
  }

  RZStore& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<RZStore> store_;
};
