// velk-pack CONTENT PACKAGE: makes the package folder PACKAGE from the content folder CONTENT.
#include "packer/Packer.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: velk-pack CONTENT_FOLDER PACKAGE_FOLDER\n");
        return 2;
    }
    try
    {
        Packer::Pack(argv[1], argv[2]);
        return 0;
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "velk-pack: %s\n", failure.what());
        return 1;
    }
}
