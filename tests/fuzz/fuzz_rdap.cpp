// SPDX-License-Identifier: GPL-3.0-or-later
// An RDAP answer rendered as text lines.
#include "FuzzSupport.h"
#include "engine/RdapRenderer.h"

// Hands the raw input bytes to the renderer and asks for the related link only when rendering
// succeeded, so a rejected document ends there.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    KestovaFuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const RdapRenderer::Result result = RdapRenderer::render(KestovaFuzz::bytes(data, size));
    if (result.ok)
        RdapRenderer::relatedLink(result.object);
    return 0;
}
