#pragma once

// STAND-IN, to be removed when platform/files lands: the same three functions
// as "platform/files/Dateien.h", so the SDL platform links before the real
// file operations are in. SdlPlatform.cpp takes the real header as soon as it
// exists, and CMakeLists.txt then links quarzwiesel_platform_files instead.

#include <istream>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace qw {

PathKind KindOfPath(const std::string& path);
std::unique_ptr<std::istream> OpenFileForReading(const std::string& path);
std::string WriteFileSafely(const std::string& path, const std::string& content);

}  // namespace qw
