#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kelvaro {

// What a save writes to: the named file, or for a symbolic link the file it points to
// (links followed to the end, relative ones from their own folder), so that the link stays
// a link. A German message instead when the name stands for a directory, a FIFO, a device
// or a socket, or when the links go round in circles.
struct Speicherziel {
  std::filesystem::path pfad;
  std::optional<std::string> fehler;
};
Speicherziel SpeicherzielBestimmen(const std::filesystem::path& pfad);

// A German text for an error number of the system, e.g. "Auf dem Datenträger ist kein
// Platz mehr."; unknown numbers give the system's own text.
std::string Systemfehlertext(int fehlernummer);

// A file written in place of a target: a new file ".kelvaro-XXXXXX" + endung in the target's
// folder (a short name, so that any target name fits beside it), with the permissions of the
// file it replaces. `uebernehmen` flushes it to the disk and renames it onto the target;
// otherwise it is removed when the object goes, and the target stays as it was.
class Ersatzdatei {
 public:
  Ersatzdatei(std::filesystem::path ziel, const std::string& endung);
  ~Ersatzdatei();
  Ersatzdatei(const Ersatzdatei&) = delete;
  Ersatzdatei& operator=(const Ersatzdatei&) = delete;

  // The German cause when the file could not be created; nothing when it is there.
  const std::optional<std::string>& fehler() const { return m_fehler; }
  const std::filesystem::path& pfad() const { return m_pfad; }

  // Writes all bytes at the end of the file; false (with the cause in `fehler`) on failure.
  bool schreiben(const void* daten, std::size_t groesse);
  // Flushes the file (also what others wrote into it by its name), closes it and renames
  // it onto the target. The German cause on failure; the file is removed then.
  std::optional<std::string> uebernehmen();

 private:
  void entfernen();

  std::filesystem::path m_ziel;
  std::filesystem::path m_pfad;
  int m_fd = -1;
  std::optional<std::string> m_fehler;
};

}  // namespace kelvaro
