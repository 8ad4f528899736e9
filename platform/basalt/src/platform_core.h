/*
 * Declares the shared object factory, which hands each request to a list of providers.
 */
#pragma once

#include <vector>

#include "atl/ref_counted.h"
#include "basalt/core.h"

namespace basalt {

class PlatformCore final : public ATL::RefCounted<IZRCore> {
 public:
  static PlatformCore* Get();

  HRESULT CreateObject(REFCLSID class_id, REFIID iid, void** out) override;
  void AddProvider(Provider provider) override;
  void RemoveProvider(Provider provider) override;

  void RemoveAllProviders() { providers_.clear(); }

 private:
  // Kept in the order of asking, without nulls or duplicates.
  std::vector<Provider> providers_;
};

}  // namespace basalt
