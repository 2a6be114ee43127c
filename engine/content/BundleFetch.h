#pragma once

#include "engine/content/ResourceLocation.h"
#include "engine/web/WebTransfer.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace Engine::Content {

// One download of one bundle version into the cache, shared by every operation that needs it while it
// runs. Done with an error (a ContentRemoteProviderException) or with the bundle in the cache.
class BundleFetch {
public:
    BundleFetch(std::shared_ptr<const ResourceLocation> location, std::string bundle, std::string hash,
                std::int64_t size)
        : location_(std::move(location)), bundle_(std::move(bundle)), hash_(std::move(hash)), size_(size) {}

    const std::shared_ptr<const ResourceLocation>& Location() const { return location_; }
    const std::string& Bundle() const { return bundle_; }
    const std::string& Hash() const { return hash_; }
    std::int64_t Size() const { return size_; }

    bool IsDone() const { return done_; }
    std::exception_ptr Error() const { return error_; }
    std::int64_t DownloadedBytes() const;
    float Fraction() const;

    void SetTransfer(std::shared_ptr<Web::WebTransfer> transfer) { transfer_ = std::move(transfer); }
    const std::shared_ptr<Web::WebTransfer>& Transfer() const { return transfer_; }
    void Finish(std::exception_ptr error) {
        done_ = true;
        error_ = std::move(error);
    }

private:
    std::shared_ptr<const ResourceLocation> location_;
    std::string bundle_;
    std::string hash_;
    std::int64_t size_;
    std::shared_ptr<Web::WebTransfer> transfer_;
    bool done_ = false;
    std::exception_ptr error_;
};

} // namespace Engine::Content
