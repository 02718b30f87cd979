/*
 * Keeps players' photos as files with random names and tracks them in the database. An upload
 * waits in pending_photos until approval moves its file to a new name and puts that address in the
 * profile, or rejection deletes both row and file. Serving, moving and deleting all find the file
 * through fileOf, which yields an empty path unless the last segment has the form that newPath
 * makes. The route handlers wrap the public functions below them and add the access checks and the
 * review record.
 */
#include "server/photos/photos.h"

#include "server/routes.h"
#include "wire/crypto.h"

#include <fstream>
#include <sstream>

namespace server {

namespace {

constexpr std::string_view folder = "photos/";
constexpr std::string_view extension = ".jpg";
constexpr std::size_t nameBytes = 16;
// Base64 spends 4 characters on 3 bytes, so this admits at most 450,000 bytes of picture.
constexpr std::size_t maxBase64Length = 600'000;
// Not a photo name, so a later setPicture finds no file to remove for it.
constexpr char noPicture[] = "no";

bool isPhotoName(std::string_view name)
{
    // The first character that is not lowercase hex must stand at index 32, right after the 16
    // bytes. A shorter name fails this test first, so substr is not reached with a start beyond
    // its end.
    return name.find_first_not_of("0123456789abcdef") == 2 * nameBytes &&
           name.substr(2 * nameBytes) == extension;
}

/// The file behind a photo's address, path or name. Empty for a name that the server cannot have made.
std::filesystem::path fileOf(const Context &context, std::string_view address)
{
    // Folders in the address are dropped: of "photos/x" just "x" is judged.
    const std::string_view name = wire::split(address, '/').back();
    return isPhotoName(name) ? context.config.dataDirectory / folder / name : std::filesystem::path();
}

std::string newPath()
{
    return std::string(folder).append(wire::toHex(wire::randomBytes(nameBytes))).append(extension);
}

void removeFile(const Context &context, const wire::Json &address)
{
    // With an error code, remove does not throw, so a file that is already gone does not stop the
    // caller.
    std::error_code ignored;
    std::filesystem::remove(fileOf(context, wire::toText(address)), ignored);
}

void setPicture(const Context &context, int profileId, const std::string &address)
{
    // Read before the update overwrites it. The old file goes last, once the profile no longer
    // points to it.
    const wire::Json previous = context.db.value("SELECT picture FROM profiles WHERE id = ?", profileId);
    context.db.run("UPDATE profiles SET picture = ? WHERE id = ?", address, profileId);
    removeFile(context, previous);
}

Answer serve(const Call &call)
{
    // An empty path does not open, so a malformed name gets the same 404 as a missing file.
    const std::ifstream file(fileOf(call, call.parameter("name")), std::ios::binary);
    if (!file)
        return HttpResponse{.status = 404};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return HttpResponse{.body = bytes.str(), .contentType = "image/jpeg"};
}

constexpr int maxPageSize = 100;

Answer listPending(const Call &call)
{
    return pendingPhotos(call, std::max(0, call.numberParameter("page")),
                         std::clamp(call.numberParameter("count"), 0, maxPageSize));
}

/// Kept for the notice in which an administrator tells the owner of it.
Answer review(const Call &call, bool approved)
{
    const int id = call.numberParameter("id");
    // The owner must be read first, because approving and rejecting both delete the row.
    const int owner = wire::toInt(call.db.value("SELECT profile_id FROM pending_photos WHERE id = ?", id));
    require(approved ? approvePhoto(call, id) : rejectPhoto(call, id), wire::code::itemNotFound);
    call.db.run("INSERT OR REPLACE INTO reviewed_photos (owner_id, approved, reviewed_at) VALUES (?, ?, ?)",
                owner, approved, call.clock.seconds());
    return success();
}

Answer approve(const Call &call)
{
    return review(call, true);
}

Answer reject(const Call &call)
{
    return review(call, false);
}

Answer clearAvatar(const Call &call)
{
    call.requireOwner(call.numberParameter("id"));
    call.requireSignature(call.parameter("id"), call.request.header("signature"));
    setPicture(call, call.caller.id, noPicture);
    return success();
}

} // namespace

void holdUploadedPhoto(const Call &call)
{
    const auto jpeg = wire::fromBase64(call.text("tblProfile_Pic", maxBase64Length));
    require(jpeg && jpeg->starts_with("\xFF\xD8\xFF"));

    const std::string path = newPath();
    std::filesystem::create_directories(call.config.dataDirectory / folder);
    std::ofstream file(fileOf(call, path), std::ios::binary);
    // Flushing brings a write error out here, before the photo that already waits is given up.
    require((file << *jpeg).flush().good(), wire::code::serverError);

    // The result is ignored, since having no earlier photo is normal.
    rejectPhoto(call, wire::toInt(call.db.value("SELECT id FROM pending_photos WHERE profile_id = ?",
                                                call.caller.id)));
    call.db.insert("INSERT INTO pending_photos (profile_id, path) VALUES (?, ?)", call.caller.id, path);
}

wire::Json pendingPhotos(const Context &context, int page, int pageSize)
{
    // Page 2 with a size of 50 skips 100 rows. The total counts all waiting photos, not just the
    // page.
    return {{"totalRecord", context.db.value("SELECT count(*) FROM pending_photos")},
            {"records", context.db.rows(R"(
                SELECT id AS tblProfileAvatar_ID, profile_id AS tblProfileAvatar__tblProfile_ID,
                       path AS tblProfileAvatar_AvatarURL
                FROM pending_photos ORDER BY id LIMIT ?1 OFFSET ?1 * ?2)",
                                        pageSize, page)}};
}

bool approvePhoto(const Context &context, int id)
{
    // Reading and deleting are one statement, so a second approval of the same id gets null and
    // returns false.
    const wire::Json photo = context.db.row("DELETE FROM pending_photos WHERE id = ? RETURNING *", id);
    if (photo.is_null())
        return false;
    const std::string path = newPath();
    // The address used while the photo waited stops working. A failed rename throws, so the
    // profile then keeps its old picture.
    std::filesystem::rename(fileOf(context, wire::toText(photo["path"])), fileOf(context, path));
    setPicture(context, photo["profile_id"], context.publicUrl + path);
    return true;
}

bool rejectPhoto(const Context &context, int id)
{
    const wire::Json path = context.db.value("DELETE FROM pending_photos WHERE id = ? RETURNING path", id);
    removeFile(context, path);
    return !path.is_null();
}

void addPhotoRoutes(Router &router)
{
    router.add({
        {"GET", "photos/{name}", Access::Anyone, Body::None, serve},
        {"GET", "Profile/ClearAvatar/{id}", Access::Player, Body::None, clearAvatar},
        {"GET", "UserReport/AllUserAvatarReport/{page}/{count}", Access::Administrator, Body::None,
         listPending, true},
        {"PUT", "UserReport/AvatarReport/Update/{id}", Access::Administrator, Body::None, approve},
        {"DELETE", "UserReport/AvatarReport/Delete/{id}", Access::Administrator, Body::None, reject},
    });
}

} // namespace server
