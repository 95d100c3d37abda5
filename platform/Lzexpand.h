// Distribution files, which may be compressed in the SZDD format.
#pragma once

#include "platform/Files.h"

#include <optional>

// The expanded bytes of a compressed file, or those of any other unchanged. Nothing if it is damaged.
std::optional<std::string> LZExpand(std::string_view bytes);

// Replaces the target by the expanded source, whole or not at all. Throws EInOutError.
void LZCopy(const QString& source, const QString& target, TFileKind kind);
