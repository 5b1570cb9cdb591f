<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>管理员登录</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function refresh_code() {
  document.getElementById("verify_image").src = "inc/code.asp?t=" + new Date().getTime();
  return false;
}
function check_login(form) {
  if (form.username.value == "") { alert("请输入管理帐号！"); form.username.focus(); return false; }
  if (form.password.value == "") { alert("请输入管理密码！"); form.password.focus(); return false; }
  if (form.verifyid.value == "") { alert("请输入验证码！"); form.verifyid.focus(); return false; }
  return true;
}
</script>
</head>
<body class="login">
<form name="login" method="post" action="login.asp" onsubmit="return check_login(this);">
<table class="box login_box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">网站后台管理登录</th></tr>
  <tr>
    <td class="label">管理帐号：</td>
    <td><input type="text" name="username" size="20" maxlength="50" autocomplete="username"></td>
  </tr>
  <tr>
    <td class="label">管理密码：</td>
    <td><input type="password" name="password" size="20" maxlength="50" autocomplete="current-password"></td>
  </tr>
  <tr>
    <td class="label">验 证 码：</td>
    <td>
      <input type="text" name="verifyid" size="6" maxlength="4" autocomplete="off">
      <img id="verify_image" src="inc/code.asp" width="80" height="20" alt="验证码" title="看不清？点击换一张" onclick="return refresh_code();">
      <a href="#" onclick="return refresh_code();">看不清？换一张</a>
    </td>
  </tr>
  <tr><td colspan="2" class="buttons"><input type="submit" value="登 录"> <input type="reset" value="重 填"></td></tr>
</table>
</form>
</body>
</html>
