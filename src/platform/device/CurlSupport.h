#pragma once

#include <cstddef>

namespace Engine::Curl
{

/// Sets libcurl up for the whole program, once, whichever thread asks first. Call before making a transfer.
void Start();

/// A write callback for libcurl that appends what arrives to the std::string behind `text`.
std::size_t AppendTo(char* data, std::size_t size, std::size_t count, void* text);

} // namespace Engine::Curl
