// What the transport's transfer and session share of libcurl; included by their sources only.
#pragma once

#include <curl/curl.h>

#include "platform/engine/HttpTransfer.h"

namespace Engine {

// Runs libcurl's process-wide initialisation once, before the first handle is made.
void EnsureCurlReady();

// The libcurl side of one transfer.
struct HttpTransfer::Native {
    CURL* easy = nullptr;
    char errors[CURL_ERROR_SIZE] = {};
};

}  // namespace Engine
