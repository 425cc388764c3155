// RunPostProcessing: one run of a post-processor's menu command. It asks for
// a listing, lets the user pick data sets, puts their values on the nodes of
// the grid window as named sets of a data layer and adds charts of them to a
// maps layer. Every outcome is told through the host; an early stop keeps
// what was done before it.
#pragma once

#include <cstdint>

#include "postproc/pipeline/listing_source.h"
#include "postproc/pipeline/post_processing_variant.h"

namespace qev::postproc {

// `path` is the host's path text (may be null); at most 255 characters of
// it are kept.
void RunPostProcessing(int32_t host, const char* path, const PostProcessingVariant& variant,
                       ListingSource& source);

}  // namespace qev::postproc
