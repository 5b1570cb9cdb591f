<%@ Class="Brisvane.Class5" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>分类管理</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function check_sort(form) {
  if (form.sort.value == "") { alert("分类名称不能空！"); form.sort.focus(); return false; }
  return true;
}
function sort_edit(sort, sort_id, id) {
  var form = document.forms["edit"];
  form.id.value = id;
  form.sort.value = sort;
  form.sort_id.value = sort_id;
  document.getElementById("edit_box").style.display = "";
  form.sort.focus();
}
function sort_delete(id) {
  if (confirm("删除分类将同时删除它的二级分类，确定删除吗？")) {
    location.href = "sort_ok.asp?action=del&id=" + id;
  }
}
function check_all(form, checked) {
  for (var i = 0; i < form.elements.length; i++) {
    if (form.elements[i].name == "id") form.elements[i].checked = checked;
  }
}
</script>
</head>
<body><% Page.InitFunction2 %><% Page.InitFunction3 %>
<form name="add" method="post" action="sort_ok.asp?action=add" onsubmit="return check_sort(this);">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">添加一级分类</th></tr>
  <tr>
    <td class="label">分类名称：</td>
    <td><input type="text" name="sort" size="30" maxlength="50">
      <input type="hidden" name="sort_id" value="0"><input type="hidden" name="alphabetical_id" value="0">
      <input type="submit" value="添 加"> <a href="sort_batch_add.asp">批量添加一级分类</a></td>
  </tr>
</table>
</form>
<div id="edit_box" style="display: none">
<form name="edit" method="post" action="sort_ok.asp?action=edit" onsubmit="return check_sort(this);">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">修改分类</th></tr>
  <tr>
    <td class="label">分类名称：</td>
    <td><input type="text" name="sort" size="30" maxlength="50">
      <input type="hidden" name="id" value=""><input type="hidden" name="sort_id" value="0"><input type="hidden" name="alphabetical_id" value="0">
      <input type="submit" value="修 改"> <input type="button" value="取 消" onclick="document.getElementById('edit_box').style.display = 'none';"></td>
  </tr>
</table>
</form>
</div>
<form name="list" method="get" action="sort_ok.asp" onsubmit="return confirm('确定删除选中的分类吗？');">
<input type="hidden" name="action" value="alldel">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>一级分类（点击分类名称管理它的二级分类）</th></tr>
  <tr><td><% Page.InitFunction4 %></td></tr>
  <tr><td class="buttons"><input type="button" value="全 选" onclick="check_all(this.form, true);"> <input type="button" value="取 消" onclick="check_all(this.form, false);"> <input type="submit" value="删除选中"></td></tr>
</table>
</form>
<p class="note">删除一级分类时，它的二级分类一并删除。</p>
</body>
</html>
