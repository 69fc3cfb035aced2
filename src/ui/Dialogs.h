#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::ui {

// A progress dialog, open while the object lives.
class Progress {
 public:
  virtual ~Progress() = default;
  // Shows how far the work has come; false once the user cancelled.
  virtual bool update(int value, int maximum, const std::string& text) = 0;
};

// The platform's modal dialogs. Each returns what the user chose; nothing when cancelled.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual std::optional<std::filesystem::path> openFile() = 0;
  virtual std::optional<std::filesystem::path> saveFile(const std::filesystem::path& initialDirectory,
                                                        const std::string& proposedName) = 0;
  // A message box with an information icon and an OK button.
  virtual void showMessage(const std::string& text) = 0;
  // A message box with Yes and No; true for Yes.
  virtual bool askYesNo(const std::string& text) = 0;
  // An open-file dialog for scanned pages (PDF and images) that takes several files; none
  // when cancelled.
  virtual std::vector<std::filesystem::path> openScanFiles() = 0;
  // Opens a progress dialog with a cancel button.
  virtual std::unique_ptr<Progress> showProgress(const std::string& title) = 0;
};

// Dialogs that give answers queued in advance ("next answer"), for tests and the command
// line. With no answer queued a file dialog counts as cancelled and a question as No.
class ScriptedDialogs : public Dialogs {
 public:
  void queueFile(std::optional<std::filesystem::path> answer) { m_files.push_back(std::move(answer)); }
  void queueYesNo(bool answer) { m_answers.push_back(answer); }
  void queueScanFiles(std::vector<std::filesystem::path> answer) { m_scanFiles.push_back(std::move(answer)); }
  // The next progress dialog is cancelled by the user at its update number `n` (from 1).
  void cancelProgressAt(int n) { m_cancelAt = n; }

  std::optional<std::filesystem::path> openFile() override;
  std::optional<std::filesystem::path> saveFile(const std::filesystem::path& initialDirectory,
                                                const std::string& proposedName) override;
  void showMessage(const std::string& text) override { m_messages.push_back(text); }
  bool askYesNo(const std::string& text) override;
  std::vector<std::filesystem::path> openScanFiles() override;
  std::unique_ptr<Progress> showProgress(const std::string& title) override;

  const std::vector<std::string>& messages() const { return m_messages; }
  // Forgets the messages shown so far, for a program that runs through many inputs.
  void clearMessages() { m_messages.clear(); }
  const std::filesystem::path& lastInitialDirectory() const { return m_lastInitialDirectory; }
  const std::string& lastProposedName() const { return m_lastProposedName; }
  // Every text a progress dialog showed, and how many progress dialogs are open now.
  const std::vector<std::string>& progressTexts() const { return m_progressTexts; }
  int openProgress() const { return m_openProgress; }

 private:
  std::optional<std::filesystem::path> nextFile();
  std::deque<std::optional<std::filesystem::path>> m_files;
  std::deque<bool> m_answers;
  std::deque<std::vector<std::filesystem::path>> m_scanFiles;
  std::vector<std::string> m_progressTexts;
  int m_cancelAt = 0;
  int m_openProgress = 0;
  std::vector<std::string> m_messages;
  std::filesystem::path m_lastInitialDirectory;
  std::string m_lastProposedName;
};

}  // namespace kelvaro::ui
