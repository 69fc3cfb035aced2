/*
 * Answers each scripted dialog from the front of its queue, so answers are used in the order
 * queued; an empty file queue counts as cancelled and an empty question queue as No. showProgress
 * records the title, hands the pending cancel number to a new ScriptedProgress and clears it, so
 * only the next progress dialog is cancelled. That progress object writes into the same text list
 * and counts itself as open while it lives, so it must not outlive the ScriptedDialogs.
 */
#include "ui/Dialogs.h"

namespace kelvaro::ui {

namespace {

// Records what it shows; cancelled at the update the script names.
class ScriptedProgress : public Progress {
 public:
  ScriptedProgress(std::vector<std::string>& texts, int& open, int cancelAt)
      : m_texts(texts), m_open(open), m_cancelAt(cancelAt) {
    ++m_open;
  }
  ~ScriptedProgress() override { --m_open; }
  // Copies are forbidden so the open count is decremented exactly once for each increment.
  ScriptedProgress(const ScriptedProgress&) = delete;
  ScriptedProgress& operator=(const ScriptedProgress&) = delete;

  // Each update is recorded as "value/maximum text", e.g. "3/10 Lesen". With cancelAt 2 the first
  // update returns true and the second and every later one false; cancelAt 0 never cancels.
  bool update(int value, int maximum, const std::string& text) override {
    m_texts.push_back(std::to_string(value) + "/" + std::to_string(maximum) + " " + text);
    ++m_updates;
    if (m_cancelAt > 0 && m_updates >= m_cancelAt) {
      m_cancelled = true;
    }
    return !m_cancelled;
  }

 private:
  std::vector<std::string>& m_texts;
  int& m_open;
  int m_cancelAt;
  int m_updates = 0;
  bool m_cancelled = false;
};

}  // namespace

std::optional<std::filesystem::path> ScriptedDialogs::nextFile() {
  if (m_files.empty()) {
    return std::nullopt;
  }
  auto answer = std::move(m_files.front());
  m_files.pop_front();
  return answer;
}

std::optional<std::filesystem::path> ScriptedDialogs::openFile() {
  return nextFile();
}

// The arguments are recorded even when no answer is queued.
std::optional<std::filesystem::path> ScriptedDialogs::saveFile(const std::filesystem::path& initialDirectory,
                                                               const std::string& proposedName) {
  m_lastInitialDirectory = initialDirectory;
  m_lastProposedName = proposedName;
  return nextFile();
}

bool ScriptedDialogs::askYesNo(const std::string& text) {
  m_messages.push_back(text);
  if (m_answers.empty()) {
    return false;
  }
  const bool answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

std::vector<std::filesystem::path> ScriptedDialogs::openScanFiles() {
  if (m_scanFiles.empty()) {
    return {};
  }
  auto answer = std::move(m_scanFiles.front());
  m_scanFiles.pop_front();
  return answer;
}

std::unique_ptr<Progress> ScriptedDialogs::showProgress(const std::string& title) {
  m_progressTexts.push_back(title);
  const int cancelAt = m_cancelAt;
  m_cancelAt = 0;
  return std::make_unique<ScriptedProgress>(m_progressTexts, m_openProgress, cancelAt);
}

}  // namespace kelvaro::ui
