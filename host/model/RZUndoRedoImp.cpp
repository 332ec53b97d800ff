/*
 * Keeps an undo history as two stacks that several objects can share. A new command goes onto the
 * undo list; undoing or redoing pops it from one list, runs it and pushes it onto the other. Lists
 * are looked up on first use, but the mark of an open group belongs to the one object that began
 * it.
 */
#include "host/model/RZUndoRedoImp.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/model/RZCommandGroup.h"
#include "host/rtc/RZRequire.h"

RZUndoRedoImp::~RZUndoRedoImp() = default;

void RZUndoRedoImp::CreateCommandLists() {
  SetCommandLists(std::make_shared<RZCommandList>(), std::make_shared<RZCommandList>());
}

void RZUndoRedoImp::SetCommandLists(std::shared_ptr<RZCommandList> undo, std::shared_ptr<RZCommandList> redo) {
  if (undo == nullptr || redo == nullptr) {
    FreeCommandLists();
    return;
  }
  undo_ = std::move(undo);
  redo_ = std::move(redo);
}

std::shared_ptr<RZCommandList> RZUndoRedoImp::GetUndoList() {
  EnsureCommandLists();
  return undo_;
}

std::shared_ptr<RZCommandList> RZUndoRedoImp::GetRedoList() {
  EnsureCommandLists();
  return redo_;
}

void RZUndoRedoImp::FreeCommandLists() {
  undo_.reset();
  redo_.reset();
}

void RZUndoRedoImp::FlushCommandLists() {
  if (EnsureCommandLists()) {
    // The shared lists are emptied in place, not replaced, so every object that holds them sees
    // the history end.
    undo_->Clear();
    redo_->Clear();
  }
}

bool RZUndoRedoImp::EnsureCommandLists() {
  if (!HasCommandLists()) {
    // An override may ask another object for its lists, which runs this same lookup there, so the
    // search can climb several levels. A failed search is not remembered and is repeated at the
    // next use.
    FindCommandLists();
  }
  return HasCommandLists();
}

bool RZUndoRedoImp::AddUndo(std::unique_ptr<RZCommand> command) {
  RZ_REQUIRE(command != nullptr);
  if (!EnsureCommandLists()) {
    return false;
  }
  // Held here: clearing the redo list runs destructors that might reach this object.
  const std::shared_ptr<RZCommandList> undo = undo_;
  redo_->Clear();
  undo->Push(std::move(command));
  return true;
}

void RZUndoRedoImp::BeginUndoGroup() {
  RZ_REQUIRE(!groupStart_);
  // Without lists the mark stays empty, and EndUndoGroup then does nothing.
  if (EnsureCommandLists()) groupStart_ = undo_->GetPushCount();
}

void RZUndoRedoImp::EndUndoGroup() {
  // The mark is cleared before any early return, so the next BeginUndoGroup meets its requirement.
  const std::optional<std::uint64_t> start = std::exchange(groupStart_, std::nullopt);
  if (!start || !HasCommandLists()) return;
  // A flush in between leaves fewer commands than were pushed.
  const auto recorded = static_cast<std::size_t>(std::min<std::uint64_t>(undo_->GetPushCount() - *start, undo_->GetCount()));
  // With a start of 10 and a push count of 13, three commands are folded; if a flush left only one
  // of them, it stays as it is.
  if (recorded < 2) return;
  std::vector<std::unique_ptr<RZCommand>> commands(recorded);
  // Pop gives the newest first, so filling from the back puts A, B, C in the order they were
  // recorded.
  for (std::size_t i = recorded; i-- > 0;) commands[i] = undo_->Pop();
  undo_->Push(std::make_unique<RZCommandGroup>(std::move(commands)));
}

bool RZUndoRedoImp::CanUndo() { return EnsureCommandLists() && !undo_->IsEmpty() && undo_->GetLast()->CanPerform(); }

bool RZUndoRedoImp::CanRedo() { return EnsureCommandLists() && !redo_->IsEmpty() && redo_->GetLast()->CanPerform(); }

std::string RZUndoRedoImp::GetUndoLabel() { return CanUndo() ? undo_->GetLast()->GetLabel() : std::string(); }

std::string RZUndoRedoImp::GetRedoLabel() { return CanRedo() ? redo_->GetLast()->GetLabel() : std::string(); }

bool RZUndoRedoImp::PerformUndo() { return Perform(true); }

bool RZUndoRedoImp::PerformRedo() { return Perform(false); }

bool RZUndoRedoImp::Perform(bool undo) {
  if (!EnsureCommandLists()) {
    return false;
  }
  // The command is out of its list and the lists are held while it runs, so that it may
  // flush the history or free this object's lists without pulling itself from under it.
  const std::shared_ptr<RZCommandList> from = undo ? undo_ : redo_;
  const std::shared_ptr<RZCommandList> to = undo ? redo_ : undo_;
  if (from->IsEmpty() || !from->GetLast()->CanPerform()) {
    return false;
  }
  std::unique_ptr<RZCommand> command = from->Pop();
  if (undo) {
    command->Undo();
  } else {
    command->Redo();
  }
  // Pushed directly, since AddUndo would clear the redo list and lose the commands still waiting
  // to be redone.
  to->Push(std::move(command));
  return true;
}
