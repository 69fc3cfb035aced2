/*
 * Writes a file by replacing it. The bytes go into a new hidden file in the target's folder, which
 * is flushed to disk and then renamed over the target, so the target holds either the old content
 * or the new. SpeicherzielBestimmen first follows symbolic links to the file that is really
 * replaced, and refuses directories, pipes, devices and sockets. An Ersatzdatei is created,
 * written with schreiben any number of times, then finished with uebernehmen. An error at any step
 * is kept in m_fehler and returned by uebernehmen, and the destructor removes a temporary file
 * that was not taken over.
 */
#include "plan/Ersatzdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <random>

namespace kelvaro {

namespace {

constexpr int HoechstzahlVerweise = 40;  // as the system follows links

std::string Verzeichnisname(const std::filesystem::path& ziel) {
  const std::filesystem::path verzeichnis = ziel.parent_path();
  // An empty parent means the current folder.
  return verzeichnis.empty() ? std::string(".") : verzeichnis.string();
}

// Why a file could not be created in the target's folder.
std::string AnlegeFehler(int fehlernummer, const std::filesystem::path& ziel) {
  const std::string verzeichnis = "\"" + Verzeichnisname(ziel) + "\"";
  switch (fehlernummer) {
    case EACCES:
    case EPERM:
      return "Das Verzeichnis " + verzeichnis + " ist nicht beschreibbar.";
    case ENOENT:
      return "Das Verzeichnis " + verzeichnis + " existiert nicht.";
    case ENOTDIR:
      return "Der Pfad " + verzeichnis + " ist kein Verzeichnis.";
    default:
      return Systemfehlertext(fehlernummer);
  }
}

}  // namespace

Speicherziel SpeicherzielBestimmen(const std::filesystem::path& pfad) {
  std::filesystem::path ziel = pfad;
  // Each round inspects the path itself with lstat, so a link is seen as a link rather than as
  // what it points to.
  for (int verweis = 0; verweis <= HoechstzahlVerweise; ++verweis) {
    struct stat info {};
    if (::lstat(ziel.c_str(), &info) != 0) {
      return {ziel, std::nullopt};  // a new file; creating it tells what is wrong
    }
    if (S_ISREG(info.st_mode)) {
      return {ziel, std::nullopt};
    }
    if (S_ISDIR(info.st_mode)) {
      return {ziel, "Unter diesem Namen gibt es ein Verzeichnis."};
    }
    if (S_ISFIFO(info.st_mode)) {
      return {ziel, "Unter diesem Namen gibt es eine benannte Pipe (FIFO); sie wird nicht ersetzt."};
    }
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
      return {ziel, "Unter diesem Namen gibt es ein Gerät; es wird nicht ersetzt."};
    }
    if (S_ISSOCK(info.st_mode)) {
      return {ziel, "Unter diesem Namen gibt es einen Socket; er wird nicht ersetzt."};
    }
    if (!S_ISLNK(info.st_mode)) {
      return {ziel, "Unter diesem Namen gibt es keine gewöhnliche Datei."};
    }
    std::error_code ec;
    const std::filesystem::path verweisziel = std::filesystem::read_symlink(ziel, ec);
    if (ec) {
      return {ziel, "Der symbolische Verweis kann nicht gelesen werden: " + Systemfehlertext(ec.value())};
    }
    // A relative link target is taken from the link's own folder: the link /a/b → c resolves to
    // /a/c.
    ziel = verweisziel.is_absolute() ? verweisziel : ziel.parent_path() / verweisziel;
  }
  // Reached after 41 links in a row, which is what any cycle produces.
  return {pfad, "Die symbolischen Verweise führen im Kreis oder sind zu viele."};
}

std::string Systemfehlertext(int fehlernummer) {
  switch (fehlernummer) {
    case ENOSPC:
      return "Auf dem Datenträger ist kein Platz mehr.";
    case EDQUOT:
      return "Das Speicherkontingent auf dem Datenträger ist erschöpft.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case EACCES:
    case EPERM:
      return "Der Zugriff wurde verweigert.";
    case ENOENT:
      return "Die Datei oder das Verzeichnis existiert nicht.";
    case ENAMETOOLONG:
      return "Der Dateiname ist zu lang.";
    case EISDIR:
      return "Unter diesem Namen gibt es ein Verzeichnis.";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Verzeichnis.";
    case EIO:
      return "Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.";
    case EXDEV:
      return "Die Datei liegt auf einem anderen Datenträger.";
    case EBUSY:
      return "Die Datei wird gerade benutzt.";
    case ETXTBSY:
      return "Die Datei wird gerade ausgeführt.";
    case ELOOP:
      return "Die symbolischen Verweise führen im Kreis oder sind zu viele.";
    case EMFILE:
    case ENFILE:
      return "Es sind zu viele Dateien geöffnet.";
    default:
      return std::string("Systemfehler ") + std::to_string(fehlernummer) + " (" + std::strerror(fehlernummer) + ").";
  }
}

Ersatzdatei::Ersatzdatei(std::filesystem::path ziel, const std::string& endung) : m_ziel(std::move(ziel)) {
  static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device zufall;
  // sizeof counts the terminating NUL, so indices 0 to 61 cover the 62 letters and digits.
  std::uniform_int_distribution<std::size_t> wahl(0, sizeof(zeichen) - 2);
  const std::filesystem::path verzeichnis = m_ziel.parent_path();
  int fehlernummer = EEXIST;
  // Only a name clash (EEXIST) is retried, each time with a fresh name and up to 16 times; any
  // other error stops the loop at once.
  for (int versuch = 0; versuch < 16 && m_fd < 0 && fehlernummer == EEXIST; ++versuch) {
    std::string name = ".kelvaro-";
    for (int i = 0; i < 6; ++i) {
      name += zeichen[wahl(zufall)];
    }
    m_pfad = verzeichnis / (name + endung);
    // O_EXCL makes creation fail if the name already exists, so an existing file is never opened.
    // The mode 0666 is narrowed by the umask.
    m_fd = ::open(m_pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    fehlernummer = m_fd < 0 ? errno : 0;
  }
  if (m_fd < 0) {
    m_fehler = AnlegeFehler(fehlernummer, m_ziel);
    // An empty m_pfad keeps entfernen from unlinking a file this object did not create.
    m_pfad.clear();
    return;
  }
  // Keep the permissions of a file that is being replaced.
  struct stat alt {};
  // stat follows links, so the permissions come from the file the link points to.
  if (::stat(m_ziel.c_str(), &alt) == 0) {
    ::fchmod(m_fd, alt.st_mode & 07777);
  }
}

Ersatzdatei::~Ersatzdatei() {
  entfernen();
}

void Ersatzdatei::entfernen() {
  // Both fields are reset, so a second call, such as the destructor's after uebernehmen, does
  // nothing.
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  if (!m_pfad.empty()) {
    ::unlink(m_pfad.c_str());
    m_pfad.clear();
  }
}

bool Ersatzdatei::schreiben(const void* daten, std::size_t groesse) {
  if (m_fd < 0) {
    return false;
  }
  const auto* bytes = static_cast<const unsigned char*>(daten);
  std::size_t geschrieben = 0;
  while (geschrieben < groesse) {
    // write may take fewer bytes than asked, so the loop resumes after the ones already written.
    // An interruption by a signal (EINTR) is retried.
    const ssize_t n = ::write(m_fd, bytes + geschrieben, groesse - geschrieben);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      // The error is kept so that uebernehmen reports it and discards the file.
      m_fehler = Systemfehlertext(errno);
      return false;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> Ersatzdatei::uebernehmen() {
  if (m_fd < 0) {
    return m_fehler ? *m_fehler : Systemfehlertext(EBADF);
  }
  if (m_fehler) {
    const std::string fehler = *m_fehler;
    entfernen();
    return fehler;
  }
  const bool gesichert = ::fsync(m_fd) == 0;
  // errno is saved right after each call, before the next call can change it, and it is read only
  // for the call that failed.
  const int fehlernummerSichern = errno;
  const bool geschlossen = ::close(m_fd) == 0;
  const int fehlernummerSchliessen = errno;
  m_fd = -1;
  if (!gesichert || !geschlossen) {
    entfernen();
    return Systemfehlertext(!gesichert ? fehlernummerSichern : fehlernummerSchliessen);
  }
  // rename replaces the target in one step within a single file system, and creating the temporary
  // in the target's folder keeps them on the same one.
  if (::rename(m_pfad.c_str(), m_ziel.c_str()) != 0) {
    const int fehlernummer = errno;
    entfernen();
    return fehlernummer == EACCES || fehlernummer == EPERM ? AnlegeFehler(fehlernummer, m_ziel)
                                                           : Systemfehlertext(fehlernummer);
  }
  // Clearing m_pfad keeps the destructor from unlinking this name, which is now the target.
  m_pfad.clear();
  return std::nullopt;
}

}  // namespace kelvaro
