#pragma once

#include <map>
#include <string>

namespace server {

/// The RSA keys that an OpenID issuer publishes, as PEM by key id. It blocks; none on failure.
std::map<std::string, std::string> fetchIssuerKeys(const std::string &issuer);

/// As JSON web tokens and keys write bytes. Empty when the text is malformed.
std::string fromBase64Url(std::string text);

} // namespace server
