#pragma once

// A small tmpfs of its own for a test that needs a full disk. Mounting needs the right to
// (root in CI); where it is missing, `bereit` is false and the test skips.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace kelvaro::test {

class VollerDatentraeger {
 public:
  VollerDatentraeger(std::filesystem::path ort, std::size_t bytes) : m_ort(std::move(ort)) {
    std::filesystem::create_directories(m_ort);
    const std::string optionen = "size=" + std::to_string(bytes) + ",mode=0755";
    m_bereit = ::mount("kelvaro-test", m_ort.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) == 0;
  }
  ~VollerDatentraeger() {
    if (m_bereit) {
      ::umount2(m_ort.c_str(), MNT_DETACH);
    }
    std::error_code ec;
    std::filesystem::remove_all(m_ort, ec);
  }
  VollerDatentraeger(const VollerDatentraeger&) = delete;
  VollerDatentraeger& operator=(const VollerDatentraeger&) = delete;

  bool bereit() const { return m_bereit; }
  const std::filesystem::path& ort() const { return m_ort; }

  // Fills what is left with one file; true when the disk said it is full.
  bool fuellen() const {
    const int fd = ::open((m_ort / "fueller").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
      return false;
    }
    const std::vector<char> block(4096, 'x');
    bool voll = false;
    for (std::size_t block_nr = 0; block_nr < (1u << 20) && !voll; ++block_nr) {
      const ssize_t n = ::write(fd, block.data(), block.size());
      voll = n < 0 && errno == ENOSPC;
      if (n < 0 && !voll) {
        break;
      }
    }
    // The last bytes of a page may still fit.
    while (voll && ::write(fd, block.data(), 1) == 1) {
    }
    ::close(fd);
    return voll;
  }

 private:
  std::filesystem::path m_ort;
  bool m_bereit = false;
};

}  // namespace kelvaro::test
