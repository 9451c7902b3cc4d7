#pragma once

namespace Velk
{

/// The names of the request headers that the HTTP clients know, spelled as they go on the wire.
struct HttpRequestHeader
{
    static constexpr const char* Accept = "Accept";
    static constexpr const char* AcceptCharset = "Accept-Charset";
    static constexpr const char* AcceptEncoding = "Accept-Encoding";
    static constexpr const char* AcceptLanguage = "Accept-Language";
    static constexpr const char* Allow = "Allow";
    static constexpr const char* Authorization = "Authorization";
    static constexpr const char* CacheControl = "Cache-Control";
    static constexpr const char* Connection = "Connection";
    static constexpr const char* ContentEncoding = "Content-Encoding";
    static constexpr const char* ContentLanguage = "Content-Language";
    static constexpr const char* ContentLength = "Content-Length";
    static constexpr const char* ContentLocation = "Content-Location";
    static constexpr const char* ContentMD5 = "Content-MD5";
    static constexpr const char* ContentRange = "Content-Range";
    static constexpr const char* ContentType = "Content-Type";
    static constexpr const char* Cookie = "Cookie";
    static constexpr const char* Cookie2 = "Cookie2";
    static constexpr const char* Date = "Date";
    static constexpr const char* Expect = "Expect";
    static constexpr const char* Expires = "Expires";
    static constexpr const char* From = "From";
    static constexpr const char* Host = "Host";
    static constexpr const char* IfMatch = "If-Match";
    static constexpr const char* IfModifiedSince = "If-Modified-Since";
    static constexpr const char* IfNoneMatch = "If-None-Match";
    static constexpr const char* IfRange = "If-Range";
    static constexpr const char* IfUnmodifiedSince = "If-Unmodified-Since";
    static constexpr const char* KeepAlive = "Keep-Alive";
    static constexpr const char* LastModified = "Last-Modified";
    static constexpr const char* MaxForwards = "Max-Forwards";
    static constexpr const char* Pragma = "Pragma";
    static constexpr const char* ProxyAuthorization = "Proxy-Authorization";
    static constexpr const char* ProxyConnection = "Proxy-Connection";
    static constexpr const char* Range = "Range";
    static constexpr const char* Referer = "Referer";
    static constexpr const char* SecWebSocketExtensions = "Sec-WebSocket-Extensions";
    static constexpr const char* SecWebSocketKey = "Sec-WebSocket-Key";
    static constexpr const char* SecWebSocketProtocol = "Sec-WebSocket-Protocol";
    static constexpr const char* SecWebSocketVersion = "Sec-WebSocket-Version";
    static constexpr const char* TE = "TE";
    static constexpr const char* Trailer = "Trailer";
    static constexpr const char* TransferEncoding = "Transfer-Encoding";
    static constexpr const char* Translate = "Translate";
    static constexpr const char* Upgrade = "Upgrade";
    static constexpr const char* UserAgent = "User-Agent";
    static constexpr const char* Via = "Via";
    static constexpr const char* Warning = "Warning";
};

/// The names of the response headers that the HTTP clients know, spelled as they go on the wire.
struct HttpResponseHeader
{
    static constexpr const char* AcceptRanges = "Accept-Ranges";
    static constexpr const char* Allow = "Allow";
    static constexpr const char* Age = "Age";
    static constexpr const char* CacheControl = "Cache-Control";
    static constexpr const char* Connection = "Connection";
    static constexpr const char* ContentEncoding = "Content-Encoding";
    static constexpr const char* ContentLanguage = "Content-Language";
    static constexpr const char* ContentLength = "Content-Length";
    static constexpr const char* ContentLocation = "Content-Location";
    static constexpr const char* ContentMD5 = "Content-MD5";
    static constexpr const char* ContentRange = "Content-Range";
    static constexpr const char* ContentType = "Content-Type";
    static constexpr const char* Date = "Date";
    static constexpr const char* ETag = "ETag";
    static constexpr const char* Expires = "Expires";
    static constexpr const char* KeepAlive = "Keep-Alive";
    static constexpr const char* LastModified = "Last-Modified";
    static constexpr const char* Location = "Location";
    static constexpr const char* Pragma = "Pragma";
    static constexpr const char* ProxyAuthenticate = "Proxy-Authenticate";
    static constexpr const char* ProxyConnection = "Proxy-Connection";
    static constexpr const char* Public = "Public";
    static constexpr const char* RetryAfter = "Retry-After";
    static constexpr const char* SecWebSocketAccept = "Sec-WebSocket-Accept";
    static constexpr const char* SecWebSocketExtensions = "Sec-WebSocket-Extensions";
    static constexpr const char* SecWebSocketProtocol = "Sec-WebSocket-Protocol";
    static constexpr const char* SecWebSocketVersion = "Sec-WebSocket-Version";
    static constexpr const char* Server = "Server";
    static constexpr const char* SetCookie = "Set-Cookie";
    static constexpr const char* SetCookie2 = "Set-Cookie2";
    static constexpr const char* Trailer = "Trailer";
    static constexpr const char* TransferEncoding = "Transfer-Encoding";
    static constexpr const char* Upgrade = "Upgrade";
    static constexpr const char* Vary = "Vary";
    static constexpr const char* Via = "Via";
    static constexpr const char* Warning = "Warning";
    static constexpr const char* WWWAuthenticate = "WWW-Authenticate";
};

} // namespace Velk
