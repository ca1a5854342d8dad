// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a domain name can be registered, as an answer's text tells it.
enum class Availability {
    Unknown,    // nothing in the answers says either way
    Registered, // a record of the name
    Available,  // the registry's "not found" text
    Reserved,   // reserved or blocked by the registry
    Throttled,  // the server refused to answer for now (rate limit, quota)
};
