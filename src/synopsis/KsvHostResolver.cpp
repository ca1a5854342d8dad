#include "synopsis/KsvHostResolver.h"

KsvHostResolver::~KsvHostResolver() = default;
