#pragma once

#include <string>

namespace Packer
{

/// Turns a content folder into a package folder:
/// - `package.json` and `resources/` are copied as they are;
/// - every folder `assets/NAME/` becomes the archive `NAME.awb`, its files the assets that load from it by their
///   path below that folder; a file `assets/NAME.depends` lists, one a line, the archives it needs open;
/// - every file below `raw/` is a stored file, found by the store under "Assets/Resources_Bundles/" and its path;
/// - the manifest goes into `VelkAssetIndex.awb` and every packaged file, with a hash of its content, into the
///   package index `TkPkgAssets.dat`, all under `streaming/StaticAssets/`.
/// The same content always gives the same bytes. A problem is an IO or format failure naming the file.
void Pack(const std::string& contentFolder, const std::string& packageFolder);

} // namespace Packer
