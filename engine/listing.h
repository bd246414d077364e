#pragma once
// The traced Pascal program, line by line, exactly as the window shows it.
// Leading blanks are part of the text; lines 8, 10, 16 and 24 end with one blank.

#include "shape.h"

#include <array>
#include <string_view>

namespace bubble {

struct ListingLine {
    std::string_view text;
    FontGroup group;
};

inline constexpr int kListingLines = 26;

// Index 0 is line 1.
inline constexpr std::array<ListingLine, kListingLines> kListing{{
    {"program lab1;", FontGroup::Black},
    {"var", FontGroup::Black},
    {"  m: array[1..5] of integer;", FontGroup::Black},
    {"  x, temp: integer;", FontGroup::Black},
    {"  isswap: boolean;", FontGroup::Black},
    {"begin", FontGroup::Black},
    {"  randomize;", FontGroup::Black},
    {"  for x := 1 to 5 do ", FontGroup::Black},
    {"    m[x] := random(4)+2;", FontGroup::Black},
    {"  for x := 1 to 5 do ", FontGroup::Black},
    {"    write(m[x]:5);", FontGroup::Black},
    {"  writeln;", FontGroup::Black},
    {"  repeat", FontGroup::Green},
    {"    isswap := false;", FontGroup::Green},
    {"    for x := 1 to 4 do", FontGroup::Green},
    {"      if m[x] > m[x+1] then ", FontGroup::Green},
    {"      begin", FontGroup::Green},
    {"        temp := m[x];", FontGroup::Green},
    {"        m[x] := m[x+1];", FontGroup::Green},
    {"        m[x+1] := temp;", FontGroup::Green},
    {"        isswap := true;", FontGroup::Green},
    {"    end;", FontGroup::Green},
    {"  until not(isswap);", FontGroup::Green},
    {"  for x := 1 to 5 do ", FontGroup::Black},
    {"    write(m[x]:5);", FontGroup::Black},
    {"end.", FontGroup::Black},
}};

// Line n, counted from 1 as in the listing.
constexpr const ListingLine& Listing(int n) {
    return kListing[static_cast<std::size_t>(n - 1)];
}

} // namespace bubble
