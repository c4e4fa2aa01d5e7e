"""content/missions/*.py, each with a dictionary MISSIONS by map name -> missions/<map>_<kind>.xml."""

from xml.etree import ElementTree

from pipeline import sources
from pipeline.job import Job
from waves.roster import Roster


def plan():
    yield [Job(write_missions, script) for script in sources.find("missions/*.py")]


def write_missions(script):
    roster, files = Roster(), {}
    for name, mission in sources.load_script(script).MISSIONS.items():
        document = mission.document(roster)
        ElementTree.indent(document)
        files[f"missions/{name}_{mission.kind}.xml"] = ElementTree.tostring(document, encoding="utf-8")
    return files
