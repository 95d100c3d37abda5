/*
 * Expands SZDD files in memory through libmspack and passes other bytes on unchanged. LZExpand
 * checks the header, runs the decompressor over two memory files and compares the result with the
 * size that the header states. LZCopy puts files around it: it reads the source, expands it and
 * replaces the target only when that succeeded.
 */
#include "platform/Lzexpand.h"

#include <QtEndian>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mspack.h>

namespace {

constexpr std::string_view Signature = "SZDD\x88\xF0\x27\x33";
// The expanded size stands here as four little-endian bytes, which end the header: 10 + 4 = 14.
constexpr std::size_t SizeOffset = 10;
constexpr std::size_t HeaderSize = 14;

// libmspack reaches its files through callbacks. Ours work on memory: a "file name" is the address of one
// of these, and so is its handle.
struct TMemoryFile
{
    std::string Bytes;
    std::size_t Position = 0;
};

TMemoryFile& FileOf(mspack_file* handle)
{
    return *reinterpret_cast<TMemoryFile*>(handle);
}

void IgnoreMessage(mspack_file* /*handle*/, const char* /*format*/, ...) {}

mspack_system MemorySystem()
{
    mspack_system system{};
    // The name already is the address of the memory file, so opening only changes its type and
    // closing has nothing to release.
    system.open = [](mspack_system*, const char* name, int) {
        return reinterpret_cast<mspack_file*>(const_cast<char*>(name));
    };
    system.close = [](mspack_file*) {};
    system.read = [](mspack_file* handle, void* buffer, int size) {
        TMemoryFile& file = FileOf(handle);
        // Copies no more than is left: with 5 bytes left and 8 asked for it returns 5, and at the
        // end 0. The position must not pass the end, or copy would throw through the library.
        const std::size_t count = file.Bytes.copy(static_cast<char*>(buffer), size, file.Position);
        file.Position += count;
        return static_cast<int>(count);
    };
    system.write = [](mspack_file* handle, void* buffer, int size) {
        // Output only grows at the end; Position plays no part in writing.
        FileOf(handle).Bytes.append(static_cast<const char*>(buffer), size);
        return size;
    };
    system.seek = [](mspack_file* handle, off_t offset, int mode) {
        TMemoryFile& file = FileOf(handle);
        // Only seeking from the start is served. The end itself is allowed, and reading there
        // gives 0 bytes.
        if (mode != MSPACK_SYS_SEEK_START || offset < 0 || offset > std::ssize(file.Bytes))
            return -1;
        file.Position = offset;
        return 0;
    };
    system.tell = [](mspack_file* handle) { return static_cast<off_t>(FileOf(handle).Position); };
    system.message = IgnoreMessage;
    system.alloc = [](mspack_system*, std::size_t size) { return std::malloc(size); };
    system.free = [](void* block) { std::free(block); };
    system.copy = [](void* from, void* to, std::size_t size) { std::memcpy(to, from, size); };
    return system;
}

} // namespace

std::optional<std::string> LZExpand(std::string_view bytes)
{
    if (!bytes.starts_with(Signature))
        return std::string(bytes);
    // Without a whole header the size could not be read below.
    if (bytes.size() < HeaderSize)
        return std::nullopt;

    // Declared before the expander, which keeps using it, so that it is destroyed after it.
    mspack_system system = MemorySystem();
    const std::unique_ptr<msszdd_decompressor, void (*)(msszdd_decompressor*)> expander(
        mspack_create_szdd_decompressor(&system), mspack_destroy_szdd_decompressor);
    TMemoryFile source{.Bytes = std::string(bytes)};
    TMemoryFile target;
    // The expander is null if libmspack could not make one, and that counts as a failure too.
    const bool expanded =
        expander && expander->decompress(expander.get(), reinterpret_cast<const char*>(&source),
                                         reinterpret_cast<const char*>(&target)) == MSPACK_ERR_OK;
    // libmspack reports success for a file that was cut short.
    if (!expanded || target.Bytes.size() != qFromLittleEndian<quint32>(bytes.data() + SizeOffset))
        return std::nullopt;
    return std::move(target.Bytes);
}

void LZCopy(const QString& source, const QString& target, TFileKind kind)
{
    const std::string bytes = ReadFile(source);
    // Only its name can tell that a file was a compressed one if it is cut inside the signature.
    const bool cutInSignature = source.endsWith('_') && Signature.starts_with(bytes);
    const std::optional<std::string> expanded = LZExpand(bytes);
    // LZExpand hands back bytes cut inside the signature as an ordinary file, so they are refused
    // here. Throwing before ReplaceFile leaves the target as it was.
    if (cutInSignature || !expanded)
        throw EInOutError("expand", source, "The file is damaged.");
    ReplaceFile(target, *expanded, kind);
}
