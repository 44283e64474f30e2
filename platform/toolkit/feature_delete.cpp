/*
 * Checks a deletion request, folds its options into one delete mode and hands the ids to the host,
 * whose status is returned unchanged.
 */
#include <vector>

#include "host/regeneration/dependencies.h"
#include "toolkit/feature.h"
#include "toolkit/handles.h"

ProError ProFeatureDelete(ProSolid solid, int* feat_ids, int feat_count, ProFeatureDeleteOptions* delete_opts,
                          int num_opts) {
  host::Model* model = toolkit::ModelOf(solid);
  if (!model || !feat_ids || feat_count <= 0 || num_opts < 0 || (num_opts > 0 && !delete_opts))
    return PRO_TK_BAD_INPUTS;
  if (model->type() != host::ModelType::Part && model->type() != host::ModelType::Assembly) return PRO_TK_BAD_INPUTS;
  host::DeleteMode mode = host::DeleteMode::Plain;
  // Clip sticks whatever the order: {PRO_FEAT_DELETE_CLIP, PRO_FEAT_DELETE_NO_OPTS} still clips,
  // as no case sets Plain again. The first refused option decides the status, before anything is
  // deleted.
  for (int i = 0; i < num_opts; ++i) {
    switch (delete_opts[i]) {
      case PRO_FEAT_DELETE_NO_OPTS:
      case PRO_FEAT_DELETE_RELATION_DELETE:
      case PRO_FEAT_DELETE_RELATION_COMMENT:
        break;
      case PRO_FEAT_DELETE_CLIP:
        mode = host::DeleteMode::Clip;
        break;
      case PRO_FEAT_DELETE_FIX:
        return PRO_TK_NOT_IMPLEMENTED;
      default:
        return PRO_TK_BAD_INPUTS;
    }
  }
  // Ids are copied as given, duplicates included; the count was checked above 0.
  std::vector<int> ids(feat_ids, feat_ids + feat_count);
  return host::DeleteFeatures(model, ids, mode);
}
