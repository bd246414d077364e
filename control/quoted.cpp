/*
 * Walks the text one character at a time, turns it into a plain or escaped piece and appends that
 * piece whole, so a cut never splits an escape or a UTF-8 sequence. Utf8CharLength decides which
 * bytes belong together; when it answers 0, Quoted escapes a single byte and tries again at the
 * next one.
 */
#include "quoted.h"

namespace bubble {

std::size_t Utf8CharLength(std::string_view s) {
    if (s.empty())
        return 0;
    const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(0);
    if (b < 0x80)
        return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80; // the allowed range of the second byte
    unsigned char hi = 0xBF;
    // C0 and C1 could only start overlong forms of ASCII, so two-byte characters begin at C2.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0)
            lo = 0xA0; // overlong
        if (b == 0xED)
            hi = 0x9F; // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0)
            lo = 0x90; // overlong
        if (b == 0xF4)
            hi = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    // The size is tested first, so that byte(1) is not read past the end of a truncated character.
    if (s.size() < n || byte(1) < lo || byte(1) > hi)
        return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return n;
}

std::string Quoted(std::string_view s, std::size_t maxBytes, char quote) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::string piece;
        std::size_t n = Utf8CharLength(s.substr(i));
        const auto b = static_cast<unsigned char>(s[i]);
        if (n == 0) {
            piece = {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
            n = 1;
        } else if (n == 1) {
            switch (b) {
            case '\n':
                piece = "\\n";
                break;
            case '\r':
                piece = "\\r";
                break;
            case '\t':
                piece = "\\t";
                break;
            case '\\':
                piece = "\\\\";
                break;
            default:
                if (quote != '\0' && b == static_cast<unsigned char>(quote))
                    piece = {'\\', quote};
                else if (b < 0x20 || b == 0x7F)
                    piece = {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
                else
                    piece = static_cast<char>(b);
            }
        } else {
            // Decode, to find the C1 controls, separators and bidirectional controls.
            char32_t c = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
            for (std::size_t k = 1; k < n; ++k)
                c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            const bool control = c <= 0x9F || c == 0x2028 || c == 0x2029 ||
                                 (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
            if (control) {
                // Four digits are enough: the highest character escaped here is U+2069.
                piece = "\\u";
                for (int shift = 12; shift >= 0; shift -= 4)
                    piece += kHex[(c >> shift) & 15];
            } else {
                piece = s.substr(i, n);
            }
        }
        // The limit counts bytes after escaping, and the ellipsis comes on top of it. Text that
        // fits exactly gets none.
        if (out.size() + piece.size() > maxBytes) {
            out += "…";
            break;
        }
        out += piece;
        i += n;
    }
    return out;
}

} // namespace bubble
