// A short note in each archive, so that both archives of the game folder always exist and
// hold an entry of their own.
#include <string_view>

#include "tools/demo_content.h"

namespace {

zeq::tools::Bytes TextBytes(std::string_view text) { return zeq::tools::Bytes(text.begin(), text.end()); }

}  // namespace

ZEQ_DEMO_CONTENT(archive_notes) {
  data.AddToArchive(zeq::tools::DemoArchive::kBase, "zeq1000.txt",
                    TextBytes("ZEQ demo data set: base archive. Original content made by zeq-data.\r\n"));
  data.AddToArchive(zeq::tools::DemoArchive::kUpdate, "zeq1010.txt",
                    TextBytes("ZEQ demo data set: update archive, searched before the base archive.\r\n"));
}
