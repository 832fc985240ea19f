<script language="JavaScript">
document.oncontextmenu = function() { return false; };
document.ondragstart = function() { return false; };
document.onselectstart = function() { return false; };
function tabchange(atext, aobjectid)
{
  var items = document.getElementsByTagName("*");
  for (var i = 0; i < items.length; i++)
    if (items[i].getAttribute("pxsuid") == "pxsuid")
      items[i].style.background = "#dddddd";
  document.getElementById("tabbodyobj").innerHTML = atext.innerHTML;
  document.getElementById(aobjectid).style.background = document.bgColor;
}
</script>
