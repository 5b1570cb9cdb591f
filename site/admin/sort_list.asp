<%@ Class="Brisvane.Class6" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>二级分类管理</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function check_sort(form) {
  if (form.sort.value == "") { alert("分类名称不能空！"); form.sort.focus(); return false; }
  return true;
}
function sort_edit(sort, alphabetical_id, sort_id, id) {
  var form = document.forms["edit"];
  form.alphabetical_id.innerHTML = document.forms["add"].alphabetical_id.innerHTML;
  form.id.value = id;
  form.sort.value = sort;
  form.sort_id.value = sort_id;
  form.alphabetical_id.value = alphabetical_id;
  document.getElementById("edit_box").style.display = "";
  form.sort.focus();
}
function sort_delete(id) {
  if (confirm("确定删除这个分类吗？")) {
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
  <tr><th colspan="2">添加二级分类</th></tr>
  <tr>
    <td class="label">分类名称：</td>
    <td><input type="text" name="sort" size="30" maxlength="50"></td>
  </tr>
  <tr>
    <td class="label">排序字母：</td>
    <td><select name="alphabetical_id" id="alphabetical_id" size="1">
<% Page.InitFunction4 %></select></td>
  </tr>
  <tr>
    <td colspan="2" class="buttons"><input type="hidden" name="sort_id" value="<% Page.InitFunction5 %>">
      <input type="submit" value="添 加"> <a href="sort_batch_add.asp?sort_id=<% Page.InitFunction6 %>">批量添加二级分类</a></td>
  </tr>
</table>
</form>
<div id="edit_box" style="display: none">
<form name="edit" method="post" action="sort_ok.asp?action=edit" onsubmit="return check_sort(this);">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">修改分类</th></tr>
  <tr>
    <td class="label">分类名称：</td>
    <td><input type="text" name="sort" size="30" maxlength="50"></td>
  </tr>
  <tr>
    <td class="label">排序字母：</td>
    <td><select name="alphabetical_id" size="1"></select></td>
  </tr>
  <tr>
    <td colspan="2" class="buttons"><input type="hidden" name="id" value=""><input type="hidden" name="sort_id" value="">
      <input type="submit" value="修 改"> <input type="button" value="取 消" onclick="document.getElementById('edit_box').style.display = 'none';"></td>
  </tr>
</table>
</form>
</div>
<form name="list" method="get" action="sort_ok.asp" onsubmit="return confirm('确定删除选中的分类吗？');">
<input type="hidden" name="action" value="alldel">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2"><a href="sort_manage.asp" style="color: #fff">一级分类</a> &gt;&gt; <% Page.InitFunction7 %></th></tr>
<% Page.InitFunction8 %>
  <tr><td colspan="2" class="buttons"><input type="button" value="全 选" onclick="check_all(this.form, true);"> <input type="button" value="取 消" onclick="check_all(this.form, false);"> <input type="submit" value="删除选中"></td></tr>
</table>
</form>
</body>
</html>
