#pragma once

#include "wire/json.h"

// Players' photos: files beside the database, served to whoever knows their random names.
namespace server {

struct Call;
struct Context;

/// Holds the record's `tblProfile_Pic` for approval, in place of any photo of the caller's that still waits.
void holdUploadedPhoto(const Call &call);

/// `totalRecord` and one page of `records`, oldest first. Pages count from 0.
wire::Json pendingPhotos(const Context &context, int page, int pageSize);

// Each of these is false when no photo waits under that id.
/// Makes it its owner's picture, under a new address.
bool approvePhoto(const Context &context, int id);
bool rejectPhoto(const Context &context, int id);

} // namespace server
