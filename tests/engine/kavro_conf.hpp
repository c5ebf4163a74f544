// kavro.conf in the engine's folder, for the tests of blob_load: the module reads it there on
// every call.
#pragma once

#include "engine.hpp"

#include <filesystem>
#include <fstream>
#include <string>

namespace kavro::test {

// The folder of the engine's firebird.conf, where the module looks for kavro.conf: the private
// root of this process's embedded engine, or the server's.
inline std::filesystem::path engine_root() {
    if (const auto tmp = server_tmp_dir())
        return std::filesystem::path(*tmp).parent_path();
    return fb_root();
}

// kavro.conf with the given settings for as long as it lives; without settings, no file.
class KavroConf {
  public:
    explicit KavroConf(const std::string& settings = "") : path_(engine_root() / "kavro.conf") {
        namespace fs = std::filesystem;
        fs::remove(path_);
        if (settings.empty())
            return;
        std::ofstream(path_) << settings;
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::others_read);
    }
    ~KavroConf() { std::filesystem::remove(path_); }
    KavroConf(const KavroConf&) = delete;
    KavroConf& operator=(const KavroConf&) = delete;

  private:
    std::filesystem::path path_;
};

} // namespace kavro::test
