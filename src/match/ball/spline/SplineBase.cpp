/*
 * Turns a chain of node objects into a table of points and evaluates the curve from that table.
 * ImportSplineNode collects the nodes and measures the chords, BuildSpline copies both into
 * `m_PointList`, and BuildDetail, in the equal-interval form, replaces the table with samples of
 * its own curve. GetPosition reads only the table, its enabled count and the total distance, so a
 * moved node has no effect until the next import. The chords must be set before BuildSpline runs,
 * because the points copy them.
 */
#include "src/match/ball/spline/SplineBase.h"

#include "engine/scene/SceneObject.h"

namespace Korvex {

REGISTER(SplineNode)
REGISTER(SplineBase)

void SplinePointData::Set(const SplineNode& node) {
    m_Distance = node.Distance();
    m_Strength = node.Strength();
    m_Position = node.Object().Position();
    m_Rotation = node.Object().Rotation();
}

void SplineBase::ImportSplineNode() {
    ImportPointList.clear();
    // Without a root, the object's own children are searched and the parent of the first node
    // found becomes the root, which later imports then search.
    if (!m_PointRoot) {
        ImportPointList = Object().GetComponentsInChildren<SplineNode>();
        if (!ImportPointList.empty()) m_PointRoot = ImportPointList.front()->Object().Parent();
    } else {
        for (const Ref<SplineNode>& node : m_PointRoot->GetComponentsInChildren<SplineNode>()) {
            if (&node->Object() != m_PointRoot.Get()) ImportPointList.push_back(node);
        }
    }
    // A loop is closed by repeating the first node: A, B, C gives the segments AB, BC and CA. Two
    // nodes stay an open line.
    if (m_IsLoop && ImportPointList.size() > 2) ImportPointList.push_back(ImportPointList.front());
    if (ImportPointList.size() < 2) return;
    if (ImportPointList.size() > static_cast<size_t>(EqualIntervalDivNum)) {
        Engine::Log::Error(Format("A spline holds at most {0} nodes; {1} were given", EqualIntervalDivNum,
                                  static_cast<int>(ImportPointList.size())));
        ImportPointList.resize(EqualIntervalDivNum);
    }

    m_TotalDistance = 0.0f;
    for (size_t k = 0; k + 1 < ImportPointList.size(); ++k) {
        const float distance =
            (ImportPointList[k + 1]->Object().Position() - ImportPointList[k]->Object().Position()).Length();
        ImportPointList[k]->SetDistance(distance);
        m_TotalDistance += distance;
    }
    BuildSpline();
}

void SplineBase::BuildSpline() {
    m_IsForceBasicSpline = false;
    CreatePointBuff();
    m_PointEnableNum = static_cast<int>(ImportPointList.size());
    for (int k = 0; k < m_PointEnableNum; ++k)
        m_PointList[static_cast<size_t>(k)].Set(*ImportPointList[static_cast<size_t>(k)]);
    BuildDetail();
}

void SplineBase::BuildDetail() {
    if (!m_IsEqualInterval) return;
    constexpr float kStep = 1.0f / (EqualIntervalDivNum - 1);
    float rate = 0.0f;
    for (int k = 0; k < EqualIntervalDivNum; ++k) {
        SplinePointData& point = CalcPointList[static_cast<size_t>(k)];
        // Samples go to `CalcPointList` because GetPosition still reads `m_PointList`. The last
        // one asks for exactly 1, which the summed steps of 1/59 may miss.
        point.SetPosition(GetPosition(k == EqualIntervalDivNum - 1 ? 1.0f : rate));
        point.SetStrength(1.0f);
        if (k >= 1) {
            SplinePointData& previous = CalcPointList[static_cast<size_t>(k - 1)];
            const Vector3 chord = point.Position() - previous.Position();
            // A sample faces the next one, so its rotation and chord can be set only one step
            // later.
            previous.SetRotation(Quaternion::LookRotation(chord, Vector3::Up));
            previous.SetDistance(chord.Length());
        }
        rate += kStep;
    }
    SplinePointData& last = CalcPointList.back();
    last.SetRotation(ImportPointList.empty() ? m_PointList[static_cast<size_t>(m_PointEnableNum - 1)].Rotation()
                                             : ImportPointList.back()->Object().Rotation());
    last.SetDistance(0.0f);

    m_IsForceBasicSpline = true;
    m_PointEnableNum = EqualIntervalDivNum;
    m_TotalDistance = 0.0f;
    for (int k = 0; k < EqualIntervalDivNum; ++k) {
        m_PointList[static_cast<size_t>(k)].Set(CalcPointList[static_cast<size_t>(k)]);
        m_TotalDistance += CalcPointList[static_cast<size_t>(k)].Distance();
    }
}

// Finds the segment by walking the chords. With chords 10 and 30, rate 0.5 gives d = 20: the first
// chord is passed, and t = (20 - 10) / 30, a third of the second segment.
Vector3 SplineBase::GetPosition(float rate) const {
    if (m_PointEnableNum <= 0) return Vector3::Zero;
    if (rate >= 1.0f) return m_PointList[static_cast<size_t>(m_PointEnableNum - 1)].Position();
    if (m_PointEnableNum < 2) return m_PointList[0].Position();

    const float d = m_TotalDistance * rate;
    float passed = 0.0f;
    int b = 0;
    // Rounding may leave a rate just short of 1 past the last chord: it then belongs to the last segment.
    for (; b < m_PointEnableNum - 2; ++b) {
        if (d <= passed + m_PointList[static_cast<size_t>(b)].Distance()) break;
        passed += m_PointList[static_cast<size_t>(b)].Distance();
    }
    const SplinePointData& from = m_PointList[static_cast<size_t>(b)];
    const SplinePointData& to = m_PointList[static_cast<size_t>(b + 1)];
    const float chord = from.Distance();
    // Since t runs from 0 to 1 over the segment, velocities are scaled by the chord to become
    // tangents.
    const Vector3 t0 = from.velocity() * chord;
    const Vector3 t1 = to.velocity() * chord;
    // Nodes at the same place give a zero chord, which must not be divided by.
    const float t = chord > 0.0f ? (d - passed) / chord : 0.0f;
    return GetHermiteSpline(from.Position(), t0, to.Position(), t1, t);
}

// The weights give p0 at w = 0 and p1 at w = 1; at 0.5 they are 0.5, 0.125, 0.5 and -0.125.
Vector3 SplineBase::GetHermiteSpline(const Vector3& p0, const Vector3& t0, const Vector3& p1, const Vector3& t1,
                                     float w) {
    const float w2 = w * w;
    const float w3 = w2 * w;
    return p0 * (2.0f * w3 - 3.0f * w2 + 1.0f) + t0 * (w3 - 2.0f * w2 + w) + p1 * (3.0f * w2 - 2.0f * w3) +
           t1 * (w3 - w2);
}

// Solves for the velocity at which the segment from `i` starts with zero second derivative, given
// its end velocity. It needs a point after `i` and a nonzero chord.
Vector3 SplineBase::GetStartVelocity(int i) const {
    const SplinePointData& a = m_PointList[static_cast<size_t>(i)];
    const SplinePointData& b = m_PointList[static_cast<size_t>(i + 1)];
    return ((b.Position() - a.Position()) * 3.0f / a.Distance() - b.velocity()) * 0.5f;
}

// The mirror case: the segment ending at `i` has zero second derivative there, so `i` must be at
// least 1.
Vector3 SplineBase::GetEndVelocity(int i) const {
    const SplinePointData& a = m_PointList[static_cast<size_t>(i - 1)];
    const SplinePointData& b = m_PointList[static_cast<size_t>(i)];
    return ((b.Position() - a.Position()) * 3.0f / a.Distance() - a.velocity()) * 0.5f;
}

}  // namespace Korvex
