/*
 * Holds the literal error texts as named constants, so that code need not spell them out.
 */
#pragma once

/// The values of a reply's `errorCode`.
namespace wire::code {

inline constexpr char noError[] = "noerror";
inline constexpr char itemNotFound[] = "itemnotfound";
// The spelling belongs to the value; a peer comparing the text must match it exactly.
inline constexpr char alreadyExists[] = "allreadyexist";
inline constexpr char duplicateUserName[] = "duplicateusername";
inline constexpr char timeStillRemaining[] = "timestillremaining";
inline constexpr char tokenNotValid[] = "tokennotvalid";
inline constexpr char enoughExist[] = "enoughexist";
inline constexpr char serverError[] = "errorserver";
inline constexpr char signatureNotValid[] = "signaturenotvalid";
inline constexpr char badRequest[] = "badrequest";

} // namespace wire::code
