#pragma once
#include <cstddef>
#include <string>

namespace engine {

/// Larger than any content file by far; a file past it is damage, not content.
inline constexpr size_t kMaxContentFileBytes = size_t{16} << 20;

/// Reads the first maxBytes of a content file into out (all of it when it is shorter). Only a
/// regular file is read (a link is followed to one): a folder, a pipe or a device is refused
/// without waiting on it. Empty on success, otherwise why the file was not read.
std::string ReadContentHead(const std::string& path, size_t maxBytes, std::string& out);

/// Reads a whole content file into out, as ReadContentHead; a file of more than maxBytes is refused.
std::string ReadContentFile(const std::string& path, std::string& out, size_t maxBytes = kMaxContentFileBytes);

}  // namespace engine
