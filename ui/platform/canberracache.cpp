// SPDX-License-Identifier: GPL-3.0-or-later
// The sound server's sample cache through the desktop's event-sound library, libcanberra. Built
// as a library of its own that the board window loads when it opens: the splash pays nothing
// for it.
#include <canberra.h>

#include "catalogue/catalogue.h"
#include "ui/platform/samplecache.h"

namespace trelk {

namespace {

class CanberraCache : public SampleCache {
 public:
  explicit CanberraCache(ca_context* context) : context_(context) {}
  ~CanberraCache() override { ca_context_destroy(context_); }
  CanberraCache(const CanberraCache&) = delete;
  CanberraCache& operator=(const CanberraCache&) = delete;

  bool cache(const std::string& name, const std::string& path) override {
    return ca_context_cache(context_, CA_PROP_EVENT_ID, name.c_str(), CA_PROP_MEDIA_FILENAME, path.c_str(), nullptr) ==
           CA_SUCCESS;
  }

  void play(const std::string& name) override {
    // Without a cache control libcanberra never looks in the cache: it would stream a file.
    ca_context_play(context_, 0, CA_PROP_EVENT_ID, name.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                    nullptr);
  }

 private:
  ca_context* context_;
};

}  // namespace

SampleCache* trelkOpenSampleCache() {
  ca_context* context = nullptr;
  if (ca_context_create(&context) != CA_SUCCESS) return nullptr;
  ca_context_change_props(context, CA_PROP_APPLICATION_NAME, catalogue::kTitle, CA_PROP_APPLICATION_ID,
                          catalogue::kProgramId, CA_PROP_APPLICATION_ICON_NAME, catalogue::kProgramId, nullptr);
  // The sound server's driver only: a sound card on its own has no sample cache.
  if (ca_context_set_driver(context, "pulse") != CA_SUCCESS || ca_context_open(context) != CA_SUCCESS) {
    ca_context_destroy(context);
    return nullptr;
  }
  return new CanberraCache(context);
}

}  // namespace trelk
