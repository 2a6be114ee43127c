/*
 * Header names and values shared by the send handler and the reply class, kept in one place so
 * both use identical spelling.
 */
#pragma once

namespace Kelmora::NetworkClient::NetworkConstants {

inline constexpr const char* AcceptEncodingHeader = "Accept-Encoding";
inline constexpr const char* ContentEncodingHeader = "Content-Encoding";
inline constexpr const char* ContentTypeHeader = "Content-Type";
inline constexpr const char* JsonContentType = "application/json";
inline constexpr const char* GzipContentEncoding = "gzip";

} // namespace Kelmora::NetworkClient::NetworkConstants
