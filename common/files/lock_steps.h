#pragma once
// The steps of a FileLock that each platform gives: locks of single bytes of an open file, each
// taken at once or not at all, and a short pause between tries. A handle is -1 when not open.
#include <cstdint>
#include <string>

namespace files::lock_steps {

std::intptr_t Open(const std::string& path);  // made when missing, never written
void Close(std::intptr_t file);
bool TryExclusive(std::intptr_t file, int byte);
bool TryShared(std::intptr_t file, int byte);
void Unlock(std::intptr_t file, int byte);
void Pause();

}  // namespace files::lock_steps
