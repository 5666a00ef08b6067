#pragma once

namespace pellamor {

class LibraryLoader;

/// A second base for rows that are handed the library of their list's scene.
class LibraryUser {
public:
    /// The list's row factory sets it before the row is built, and it outlives the row.
    LibraryLoader* library() const { return _library; }
    void setLibrary(LibraryLoader& library) { _library = &library; }

private:
    LibraryLoader* _library = nullptr;
};

}  // namespace pellamor
