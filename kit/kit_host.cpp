/*
 * Holds the single host pointer, null until SetKitHost() sets it.
 */
#include "kit/kit_host.h"

namespace GUI {

namespace {
IKitHost *s_Host = nullptr;
}  // namespace

void SetKitHost(IKitHost *host) { s_Host = host; }

IKitHost *KitHost() { return s_Host; }

}  // namespace GUI
